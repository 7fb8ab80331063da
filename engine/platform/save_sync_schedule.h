#pragma once
// When the save folder is written out to the browser's storage. Every commit that wrote
// changes asks for a write; writes run one at a time and start no more often than once per
// gap, so a game that changes its save every frame writes it about once a gap, and the last
// change is always written (a change made while a write runs starts another after it).
namespace engine {

class SaveSyncSchedule {
public:
    explicit SaveSyncSchedule(double gapSeconds = 1.0) : gap_(gapSeconds) {}

    // A commit wrote changes.
    void Changed() { dirty_ = true; }
    // Called every frame: true when a write is to start now (it is then running).
    bool Poll(double nowSeconds);
    // A write that must start now whatever the gap (the page is being hidden or closed).
    void StartNow(double nowSeconds);
    // A write ended (successfully or not; a failed write is retried on the next change).
    void Finished();

    bool dirty() const { return dirty_; }
    bool running() const { return running_ > 0; }

private:
    void Start(double nowSeconds);

    double gap_;
    bool dirty_ = false;
    int running_ = 0;
    bool started_ = false;
    double lastStart_ = 0.0;
};

}  // namespace engine
