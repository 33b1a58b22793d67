// GanchosPixDeTeste.h - the receipt hooks of the levels above (TEF receipt routines, PIX receipt printer) are the
// test's own while one lives: emptied at the start, put back at the end.
#pragma once
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmVendas_PIX.h"

class GanchosPixDeTeste {
public:
    GanchosPixDeTeste() : m_tef(pagamentos::TefGanchos()), m_pix(pagamentos::PixGanchos())
    {
        pagamentos::TefGanchos() = {};
        pagamentos::PixGanchos() = {};
    }
    ~GanchosPixDeTeste()
    {
        pagamentos::TefGanchos() = m_tef;
        pagamentos::PixGanchos() = m_pix;
    }
    GanchosPixDeTeste(const GanchosPixDeTeste&) = delete;
    GanchosPixDeTeste& operator=(const GanchosPixDeTeste&) = delete;

private:
    pagamentos::TTefGanchos m_tef;
    pagamentos::TPixGanchos m_pix;
};
