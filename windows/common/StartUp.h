#pragma once

#include <thread>

namespace zorvik {

// What the program does before and right after its QApplication exists.
//   StartUp startUp(argc, argv);
//   QApplication app(argc, argv);
//   startUp.ApplicationMade();
class StartUp {
public:
    StartUp(int argc, char *argv[]);
    ~StartUp();
    void ApplicationMade();

private:
    std::thread fonts_;
};

} // namespace zorvik
