// GerenciadorTefDemo.h - the demonstration TEF manager of file exchange: it takes each request of its folder's REQ,
// acknowledges it and answers in RESP. Every card payment is approved except an amount whose cents are 13, which is
// refused, so that a refusal can be tried; nothing is charged anywhere.
#pragma once
#include <string>
#include <vector>

class GerenciadorTefDemo {
public:
    // The manager's folder, a Windows path of the work root ("C:\Tef_Dial"); REQ and RESP are made.
    explicit GerenciadorTefDemo(std::string pasta);

    // The response lines to a request's lines; none: acknowledged only.
    std::vector<std::string> Responder(const std::vector<std::string>& pedido);

    // Takes the waiting request, if any, and answers it; true when one was taken.
    bool Atender();

private:
    std::string m_pasta;
    long m_nsu = 0;
};
