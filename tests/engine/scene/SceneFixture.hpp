#pragma once
#include <string>
#include <vector>

#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

// A runtime bound for the test, stepped one 1/60 s frame at a time.
struct RuntimeFixture {
    engine::Runtime runtime;
    engine::RuntimeScope scope{runtime};
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }
};

// Records every lifecycle callback into a shared log.
struct Recorder : engine::Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Add(const char* what) { log->push_back(id + ":" + what); }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("Fixed"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("Late"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
};
