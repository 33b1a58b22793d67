// uFecharVendaEmissao.cpp
#include "fechamento/uFecharVendaEmissao.h"
#include "core/biblioteca.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"

namespace fechamento {

namespace {

// The answer kept for the sale, or one of this call when the screen keeps none.
struct TCpfNaNota {
    // Declared before r on purpose: members are initialised in declaration order, and r may bind
    // to this one. With a null p the reference points inside the struct itself, so the object
    // should stay where it was built and not be copied.
    shell::TFrmVenda_CpfNaNota propria = shell::VCpfNaNotaPerguntar;
    shell::TFrmVenda_CpfNaNota& r;
    explicit TCpfNaNota(shell::TFrmVenda_CpfNaNota* p) : r(p ? *p : propria) {}
};

} // namespace

bool NFCe_Gravar(const TFecharVendaEmissaoDados& d, const std::string& pNumNota, std::string& pReciboCompactado,
                 TFecharVendaEmissaoRespostas pRespostas)
{
    TNFCeEmissao e;
    e.NFe = d.NFe;
    e.NumNota = pNumNota;
    e.Itens = d.Itens;
    e.Parcelas = d.Parcelas;
    // The saved prices count only when there is one for each item, which also keeps the index in
    // range. With 3 items and 2 prices the whole list is ignored and the items keep their own
    // PrecoGravado.
    if (d.PrecosGravados.size() == e.Itens.size())
        for (size_t i = 0; i < e.Itens.size(); ++i)
            e.Itens[i].PrecoGravado = d.PrecosGravados[i];
    e.Venda = d.Venda;
    TCpfNaNota cpf(d.CpfNaNota);
    core::TCursorEspera espera;
    const bool r = FecharVendaNFCe_Gravar(d.Dono, e, pReciboCompactado, cpf.r);
    // Runs whatever r is, so the caller's strings can change on a failure too; pRespostas is a
    // copy, but its members are references to those strings.
    FecharVendaNFCe_Respostas(e, pRespostas.Numero, pRespostas.ArqDFePdf, pRespostas.NFeChave);
    return r;
}

bool SAT_Gravar(const TFecharVendaEmissaoDados& d, std::string& pReciboCompactado, std::string& pArqDFePdf)
{
    TSATEmissao e;
    e.Venda = d.Venda;
    e.Itens = d.Itens;
    e.Parcelas = d.Parcelas;
    TCpfNaNota cpf(d.CpfNaNota);
    core::TCursorEspera espera;
    core::TPerguntasCaixas perguntas(d.Dono);
    const bool r = FecharVendaSAT_Gravar(perguntas, e, pReciboCompactado, cpf.r);
    pArqDFePdf = e.ArqDFePdf;
    return r;
}

bool NFSe_Gravar(const TFecharVendaEmissaoDados& d)
{
    core::TPerguntasCaixas perguntas(d.Dono);
    // at() throws std::out_of_range when the store number lies outside the table.
    return FecharVendaNFSe_Gravar(perguntas, d.Dono, d.Venda.Pedido, d.Venda.CodClie, shell::vCfg_LOJA,
                                  shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)));
}

bool FecharVenda_DocumentoEmitir(TFecharVendaDocumentoFiscal pDocumento, const TFecharVendaEmissaoDados& d,
                                 std::string& pReciboCompactado, TFecharVendaEmissaoRespostas pRespostas)
{
    switch (pDocumento) {
    case fdfNFSe: return NFSe_Gravar(d);
    // Numero goes in as the number given and is also where the answer lands. NFCe_Gravar copies it
    // into e.NumNota before the answers are written, so the shared string does no harm.
    case fdfNFCe: return NFCe_Gravar(d, pRespostas.Numero, pReciboCompactado, pRespostas);
    case fdfSAT: return SAT_Gravar(d, pReciboCompactado, pRespostas.ArqDFePdf);
    case fdfNenhum: break;
    }
    return true;
}

} // namespace fechamento
