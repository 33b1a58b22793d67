// SatDeTeste.h - a SAT station of store 01 over the emulator library: model 1, test environment, thermal printer
// with drawer, the Simples Nacional; the emulator's state set through its own entry.
#pragma once
#include "core/bibliotecaNumeros.h"
#include "fiscal/bibliotecaACBrSAT.h"
#include "plataforma/dfe/CFe.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <dlfcn.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace SatDeTeste {

inline constexpr const char* kCodigo = "ativacao-do-caixa-teste";

inline void Definir(const char* nome, const char* valor)
{
    void* h = dlopen(MERVAN_EMULADOR_SAT, RTLD_NOW);
    ASSERT_NE(h, nullptr);
    reinterpret_cast<void (*)(const char*, const char*)>(dlsym(h, "EmuladorSat_Definir"))(nome, valor);
    dlclose(h);
}

inline void Estacao()
{
    shell::vCfg_SAT = true;
    shell::vCfg_NFCe = false;
    shell::vCfg_SAT_Modelo = 1;
    shell::vCfg_SAT_NomeDLL = MERVAN_EMULADOR_SAT;
    shell::vCfg_SAT_CodAtivacao = kCodigo;
    shell::vCfg_SAT_SwHAssinatura = "assinatura-do-ac-teste";
    shell::vCfg_SAT_CnpjLayout008 = "";
    shell::vCfg_NFeWebServ_TpAmb = 1;
    shell::vCfg_NFePrint_Drive = 1;
    shell::vCfg_NFCePrint_Windows = "";
    shell::vCfg_POSSUI_GAVETA = true;
    shell::vCfg_TROCANODESCONTO = false;
    shell::vCfg_ALIQUOTA = 0;
    shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
    shell::vLoja01_INSCR[1] = "1234567";
    shell::vLoja01_ObsEcf[1] = "";
    shell::vLojaPar_RegimeTributario[1] = 1;
    shell::vPastaSat = "C:\\Mervan\\SAT";
    shell::vPastaSatPdf = "C:\\Mervan\\SAT\\Pdf";
    Definir("codigoAtivacao", kCodigo);
    Definir("recusa", "");
}

// The holder made ready for the order's sale CF-e of one item of 20,00 paid in cash, as the closing fills it.
inline void CFeDeUmItem(fiscal::TAcbr_Sat& s, const char* pedido)
{
    s.Inicializar(nullptr, fiscal::OpVenda, "01");
    s.SetPedido(pedido);
    dfe::TCFeDet d;
    d.nItem = 1;
    d.prod.cProd = "1234561";
    d.prod.xProd = "ARROZ TIPO 1 5KG";
    d.prod.CFOP = "5102";
    d.prod.uCom = "UN";
    d.prod.qCom = 1;
    d.prod.vUnCom = Currency(20);
    d.prod.indRegra = "T";
    d.imposto.ICMS_CSOSN = "102";
    s.fSat->CFe.Det.push_back(d);
    s.PagtoAdd(s.TpDocToPagtocMP(1, shell::vDataHoje), Currency(20));
}

// Customer 000123 with a CPF (and no UF or city known), a card document besides cash.
template <class TMestre>
void Cadastros(TMestre& mestre)
{
    mestre.Escrever("insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('3', 'CARTAO', 3, 'A')");
    mestre.Escrever("update CLIE01 set CPF = '12345678909' where CODCLIE = '000123'");
}

// A line of a sale's items: kind, product, quantity and price as typed, barcode, tax situation.
struct Linha {
    const char* tipo;
    const char* prod;
    const char* qt;
    const char* preco;
    const char* barras = "";
    const char* sit = "0102";
};

// The sum of one value over the CF-e's lines.
inline Currency Soma(const std::vector<dfe::TCFeDet>& det, Currency dfe::TCFeProd::*campo)
{
    Currency s;
    for (const dfe::TCFeDet& d : det)
        s += d.prod.*campo;
    return s;
}

// The CF-e's payments as "<code> <value>" ("01 15,00").
inline std::vector<std::string> Pagamentos(const dfe::TCFe& pCfe)
{
    std::vector<std::string> mp;
    for (const dfe::TCFeMP& p : pCfe.Pagto.MP)
        mp.push_back(dfe::CFe_CodigoMPTexto(p.cMP) + " " + core::FormataCurrCasas(2, p.vMP));
    return mp;
}

// How many CF-e the emulator has issued so far (its state file's "cfe=" lines).
inline int Emitidos()
{
    const char* a = std::getenv("MERVAN_SAT_EMULADOR");
    const char* raiz = std::getenv("MERVAN_HOME");
    std::ifstream f(a && *a ? std::string(a) : std::string(raiz && *raiz ? raiz : "/tmp") + "/EmuladorSat/estado.txt");
    int n = 0;
    for (std::string l; std::getline(f, l);)
        n += l.rfind("cfe=", 0) == 0;
    return n;
}

} // namespace SatDeTeste
