// uFecharVendaRapidoCfop.cpp
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <functional>
#include <vector>

namespace fechamento {

namespace {

// Picks an operation's CFOP by walking an ordered table of rules: the first whose test accepts the
// area, the ECF mark and the CST gives its in-state or interstate code, so moving a row changes
// results. The CPF question is separate, only binding the caller's prompts to the shared routine.
struct TRegraCfop {
    std::function<bool(const std::string& pArea, const std::string& pMarcaEcf, const std::string& pCst)> Vale;
    const char* Dentro;
    const char* Fora;
};

const std::vector<TRegraCfop>& RegrasCfop()
{
    const auto area = [](const char* a) {
        return [a](const std::string& pArea, const std::string&, const std::string&) { return pArea == a; };
    };
    // The codes are copied into a vector because an initializer_list's own array is gone by the
    // time the stored rule runs.
    const auto cst = [](std::initializer_list<const char*> c) {
        std::vector<std::string> lista(c.begin(), c.end());
        return [lista](const std::string&, const std::string&, const std::string& pCst) {
            return std::find(lista.begin(), lista.end(), pCst) != lista.end();
        };
    };
    // Built once, on the first call; the industry rule still reads the shell's settings at each
    // test, so a change there takes effect.
    static const std::vector<TRegraCfop> regras = {
        {area("999"), "5202", "6202"},
        {area("998"), "5910", "6910"},
        {area("997"), "5915", "6915"},
        {area("996"), "5917", "6917"},
        // The industry's own production.
        {[](const std::string&, const std::string&, const std::string&) {
             return shell::vModoPrograma == "7Kd" && shell::vLojaMod_FrmIndustria;
         },
         "5101", "6101"},
        {cst({"0500"}), "5405", "6404"},
        {cst({"0101", "0102"}), "5102", "6102"},
        {[](const std::string&, const std::string& pMarcaEcf, const std::string&) { return !pMarcaEcf.empty(); },
         "5929", "6929"},
        // Tax paid before by substitution: interstate it is a plain sale.
        {cst({"060"}), "5405", "6102"},
    };
    return regras;
}

} // namespace

std::string RetornaCfop(const std::string& pArea, const std::string& pMarcaEcf, const std::string& pCst,
                        const std::string& pUFLoja, const std::string& pUFCliente)
{
    // An exact text comparison: two empty states count as in-state.
    const bool dentro = pUFLoja == pUFCliente;
    for (const TRegraCfop& r : RegrasCfop())
        if (r.Vale(pArea, pMarcaEcf, pCst))
            return dentro ? r.Dentro : r.Fora;
    // No rule matched: area "1", no mark and CST "000" from SP to RJ gives 6102.
    return dentro ? "5102" : "6102";
}

// Only whether the mark is empty matters to the rules, so "-" is enough.
std::string RetornaCfop_MarcaEcf() { return shell::vCfg_POSSUI_IF == "S" ? "-" : ""; }

TNFCePergunta CpfNaNota_Pergunta(core::TPerguntas& pPerguntas)
{
    // Holds a reference, so pPerguntas must outlive the returned question.
    return [&pPerguntas](TForm*, const std::string& pTexto) { return pPerguntas.Confirmacao(pTexto, {300, 220}); };
}

bool CpfNaNota(core::TPerguntas& pPerguntas, const std::string& pCnpjCpf, shell::TFrmVenda_CpfNaNota& pModo,
               Currency pValor)
{
    return CpfNaNota_Incluir(pPerguntas, pCnpjCpf, pValor, pModo, CpfNaNota_Pergunta(pPerguntas));
}

} // namespace fechamento
