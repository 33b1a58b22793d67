// EmpresaPerfil.h - the company name and its profile codes, set by the main form at start, and the per-store
// feature switches (vLojaMod_) of the station's store, set after each login; read all over the program.
// Behaviour made for one customer asks Empresa_Perfil, the one place that answers it.
#pragma once
#include <initializer_list>
#include <string>

namespace estado {

struct TEmpresaPerfil {
    std::string vEmpresa;       // the company name (PARAM01.EMPRESA) as read at start
    std::string vEmpresaIni;    // the company profile code; empty before it is set or without a main form
    std::string vEmpresaCompl;  // the longer store mark ("QOJ YIQ", "QOJ ZELVIA" or empty)
    bool vEmpresaKZQ = false;   // the company profile code is "KZQ"
    bool vLojaMod_UtilizarNFe = false;
    bool vLojaMod_UtilizarNFe_Acbr = false;
    bool vLojaMod_Prod01UsarPrecoAtacado = false;
    bool vLojaMod_Prod01UsarPrecoAtacadoSoParaFardoFechado = false;
    bool vLojaMod_frmEncomendas = false;  // pre-sale mode
    bool vLojaMod_PARAM_DESC_PROD_MAX = false;
    bool vLojaMod_PARAM_DESC_USUARIO_MAX = false;
    bool vLojaMod_FrenteDeCaixa_DescontoNoItem = false;
    bool vLojaMod_SemDescontoNoItem = true;
    bool vLojaMod_frmEncomendasFechaInfParc = false;
    bool vLojaMod_frmEncomendasBloqDesconto = false;
    bool vLojaMod_frmEncomendasDigitaMaisProdVenda = false;
    bool vLojaMod_FrenteDeCaixaImportarCompras = false;
    bool vLojaMod_FrenteDeCaixaImprimirCodBarraDoPedido = false;
    bool vLojaMod_FrmRevistaria = false;
    bool vLojaMod_FrmFarmacia = false;
    bool vLojaMod_FrmRestaurante = false;
    bool vLojaMod_FrmIndustria = false;
};
extern TEmpresaPerfil empresa;

// The profile codes of a company name: ini as a rule its first three characters, complemento the longer store
// mark ("QOJ YIQ", "QOJ ZELVIA" or empty). Exact, case-sensitive prefixes.
void Empresa_CodigosDe(const std::string& nome, std::string& ini, std::string& complemento);

// Whether the company profile code is exactly codigo.
bool Empresa_Perfil(const std::string& codigo);
// The company profile code is one of these.
bool Empresa_PerfilEntre(std::initializer_list<const char*> pPerfis);
// Whether the longer store mark is exactly marca ("QOJ YIQ").
bool Empresa_Marca(const std::string& marca);

} // namespace estado
