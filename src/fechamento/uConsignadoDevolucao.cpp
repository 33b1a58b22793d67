// uConsignadoDevolucao.cpp
#include "fechamento/uConsignadoDevolucao.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "estado/Parametros.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/SysUtils.h"
#include <memory>
#include <set>

namespace fechamento {

namespace {

// Quantities are compared and summed with four decimals.
double Q4(double v)
{
    return core::Arredonda(v, 4);
}

Currency Valor(double pQtdade, Currency pPreco)
{
    // The quantity is rounded before multiplying, so the amount matches the quantity as the row
    // stores it.
    return Currency::DeDouble(Q4(pQtdade)) * pPreco;
}

double Original(TDataSet& ds, const char* campo)
{
    // The field's value from before the current edit, which ConsignadoLinha_Completar needs to
    // take a row's old share out of the sums.
    return ds.ValorOriginal(ds.FieldByName(campo).Index()).AsFloat();
}

Currency OriginalValor(TDataSet& ds, const char* campo)
{
    return ds.ValorOriginal(ds.FieldByName(campo).Index()).AsCurrency();
}

std::string ZerosAEsquerda(const std::string& s, int tamanho)
{
    // Counts characters and never shortens: "42" to 5 gives "00042", and a text already long
    // enough comes back unchanged.
    const int n = core::TextoTamanho(s);
    return n >= tamanho ? s : std::string(size_t(tamanho - n), '0') + s;
}

// The text without its first character (UTF-8).
std::string SemPrimeiro(const std::string& s)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they go together with the first
    // byte.
    size_t i = 1;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        ++i;
    return s.size() > 1 ? s.substr(i) : std::string();
}

} // namespace

void ConsignadoLinha_Completar(TDataSet& m, bool pDevolvido, TConsignadoSomas& s)
{
    // An inserted row counts as loading and adds itself whole to the sums; any other state counts
    // as an edit and adds only the difference.
    const bool novo = m.State() == dsInsert;
    m.FieldByName("lkCodigo").AsString(m.FieldByName("CodProd").AsString() + m.FieldByName("Numero").AsString());
    const double qtdade = Q4(m.FieldByName("Qtdade").AsFloat());
    const double devolvido = Q4(m.FieldByName("QtdadeDevolvido").AsFloat());
    // Both checks come before the sums are touched, so a refused row leaves them as they were. The
    // exception stops the post, and the caller has to cancel the edit, as
    // ConsignadoCodigo_Devolver does.
    if (devolvido > qtdade)
        throw EConsignadoRecusa(kConsignadoMsgDevolverMais);
    if (devolvido < 0)
        throw EConsignadoRecusa(kConsignadoMsgDevolverNegativo);
    if (novo) {
        if (pDevolvido) {
            // The settled quantity has to be read here, before QtdadeSol is overwritten below.
            // With 10 consigned and 7 stored as sold, the row remembers 7 and 3.
            const double vendido = Q4(m.FieldByName("QtdadeSol").AsFloat());
            m.FieldByName("ConsQtdadeSol").AsFloat(vendido);
            m.FieldByName("ConsQtdadeDevolvido").AsFloat(Q4(qtdade - vendido));
        } else {
            m.FieldByName("ConsQtdadeSol").AsFloat(0);
            m.FieldByName("ConsQtdadeDevolvido").AsFloat(0);
        }
    }
    const Currency preco = m.FieldByName("Preco").AsCurrency();
    const double sol = Q4(qtdade - devolvido);
    const Currency total = Valor(qtdade, preco), totalDevolvido = Valor(devolvido, preco),
                   totalSol = Valor(sol, preco);
    m.FieldByName("QtdadeDevolvido").AsFloat(devolvido);
    m.FieldByName("QtdadeSol").AsFloat(sol);
    m.FieldByName("Total").AsCurrency(total);
    m.FieldByName("TotalDevolvido").AsCurrency(totalDevolvido);
    m.FieldByName("TotalSol").AsCurrency(totalSol);
    // Marked only when the whole row comes back; a row of 0 with 0 returned is marked too.
    m.FieldByName("Checar").AsBoolean(devolvido == qtdade);
    m.FieldByName("lk_Checar").AsString(devolvido == qtdade ? "X" : "");
    if (novo) {
        s.Qtdade = Q4(s.Qtdade + qtdade);
        s.Total += total;
        s.QtdadeDevolvido = Q4(s.QtdadeDevolvido + devolvido);
        s.TotalDevolvido += totalDevolvido;
        s.QtdadeSol = Q4(s.QtdadeSol + sol);
        s.TotalSol += totalSol;
        return;
    }
    // Replaces the old share by the new one: raising the return from 2 to 5 on a row of 10 adds 3
    // to the returned sum and takes 3 from the kept one. The consigned sums are not adjusted, so
    // an edit must leave Qtdade and Preco alone.
    s.QtdadeDevolvido = Q4(s.QtdadeDevolvido + devolvido - Q4(Original(m, "QtdadeDevolvido")));
    s.TotalDevolvido += totalDevolvido - OriginalValor(m, "TotalDevolvido");
    s.QtdadeSol = Q4(s.QtdadeSol + sol - Q4(Original(m, "QtdadeSol")));
    s.TotalSol += totalSol - OriginalValor(m, "TotalSol");
}

bool ConsignadoFator_Ler(const std::string& pTexto, bool pFracionado, double& pFator, std::string& pMensagem)
{
    // Set first, so a refused text leaves the factor at 1.
    pFator = 1;
    Currency q;
    try {
        q = Currency::Ler(Trim(pTexto));
    } catch (const Exception&) {
        pMensagem = kConsignadoMsgQuantidadeInvalida;
        return false;
    }
    // A remainder of the raw value by the scale is a fraction of a unit: 2.5 is refused unless
    // pFracionado is set, while 3 passes. Zero and negative values are refused in both cases.
    if (q <= Currency() || (!pFracionado && q.Bruto() % Currency::Escala != 0)) {
        pMensagem = "A quantidade '" + q.Formatar(2) + "' não é válida!";
        return false;
    }
    pFator = q.ToDouble();
    return true;
}

// pCodigo is replaced only on success, so after a refusal the caller still holds the text that was
// read.
bool ConsignadoCodigo_Ajustar(std::string& pCodigo, cadastros::TDmMasterProd01Qtda01& pProd, TDataSet& pCodBarras,
                              TIBCQuery& pQuery, std::string& pMensagem)
{
    const std::string& perfil = estado::empresa.vEmpresaIni;
    std::string c = Trim(pCodigo);
    int n = core::TextoTamanho(c);
    // Short product codes of the store's own labels.
    if (estado::Empresa_Perfil("ZKX") && estado::empresa.vEmpresa.find("ZOFRE") != std::string::npos && n <= 6) {
        // Six characters lose the first and shorter codes are padded to 5, then grade 001 follows:
        // "123456" gives "23456001" and "42" gives "00042001".
        c = (n == 6 ? SemPrimeiro(c) : ZerosAEsquerda(c, 5)) + "001";
        n = core::TextoTamanho(c);
    }
    // Length alone tells a barcode from a product code: 9 characters or more, with 5 or 6 also
    // accepted under two profiles.
    const bool barra = n >= 9 || (estado::Empresa_Perfil("QGW") && n == 5) || (perfil.starts_with("XW") && n == 6);
    // Under this profile a short code is tried as a barcode first, and if none is found it goes on
    // as a product code instead of being refused.
    const bool barraQjx = !barra && estado::Empresa_Perfil("QJX") && n < 8;
    if (barra || barraQjx) {
        // The consignment's own barcodes come first, so a code shared by several products in the
        // database still finds the one consigned here.
        if (pProd.CdsCodBarraLocate(pCodBarras, c)) {
            c = pProd.vCodProd + pProd.vNumero;
        } else if (pProd.ConsultaCodigoBarras(pQuery, c, true)) {
            // A set, because the query may give the same product and grade more than once; only
            // different ones make the barcode ambiguous.
            std::set<std::string> produtos;
            std::string primeiro;
            for (pQuery.First(); !pQuery.Eof(); pQuery.Next()) {
                const std::string codigo =
                    pQuery.FieldByName("CodProd").AsString() + pQuery.FieldByName("Numero").AsString();
                if (produtos.empty())
                    primeiro = codigo;
                produtos.insert(codigo);
            }
            if (produtos.size() > 1) {
                pMensagem = kConsignadoMsgCodBarraVarios;
                return false;
            }
            c = primeiro;
        } else if (!barraQjx) {
            pMensagem = kConsignadoMsgCodBarraNaoEncontrado;
            return false;
        }
        // The code may have been replaced by a product code, so the grade rule below needs its new
        // length.
        n = core::TextoTamanho(c);
    }
    if (estado::parametros.vPar_GRADE_UNICA && n < 8) {
        // Up to 5 characters are a product without a grade: "123" becomes "00123001". With 6 or 7
        // the grade is taken as present and only zeros are added in front: "123456" becomes
        // "00123456".
        if (n <= 5)
            c = ZerosAEsquerda(c, 5) + "001";
        c = ZerosAEsquerda(c, 8);
    }
    pCodigo = c;
    return true;
}

bool ConsignadoCodigo_Devolver(TDataSet& m, const std::string& pCodigo, double pFator, std::string& pMensagem)
{
    if (!m.Locate("lkCodigo", TValor(pCodigo))) {
        pMensagem = kConsignadoMsgProdutoFora;
        return false;
    }
    const double devolvido = Q4(m.FieldByName("QtdadeDevolvido").AsFloat() + pFator);
    // Checked before Edit, so this refusal leaves the row out of edit mode. With 5 consigned and 4
    // returned, a factor of 2 is refused.
    if (devolvido > Q4(m.FieldByName("Qtdade").AsFloat())) {
        pMensagem = kConsignadoMsgDevolverMaisItens;
        return false;
    }
    m.Edit();
    m.FieldByName("QtdadeDevolvido").AsFloat(devolvido);
    // Posting runs the form's row rules, which may still refuse; Cancel then gives the row its
    // former values back.
    try {
        m.Post();
    } catch (const EConsignadoRecusa& e) {
        m.Cancel();
        pMensagem = e.what();
        return false;
    }
    return true;
}

void ConsignadoVender_Montar(TDataSet& m, TDataSet& pVender)
{
    // The loop below moves the cursor through the whole table, so the position is kept and the
    // controls are off meanwhile.
    const int marca = m.GetBookmark();
    m.DisableControls();
    if (auto* t = dynamic_cast<TMemDataSet*>(&pVender))
        t->EmptyTable();
    for (m.First(); !m.Eof(); m.Next())
        if (Q4(m.FieldByName("QtdadeSol").AsFloat()) != 0)
            core::Ds_RegistroCopiar(m, pVender, true);
    if (marca >= 0)
        m.GotoBookmark(marca);
    m.EnableControls();
}

bool ConsignadoDevolvido(TIBCConnection& pConexao, const std::string& pPedido)
{
    std::unique_ptr<TIBCQuery> q;
    // A failed connection or query also gives false, so false does not prove that the consignment
    // is still open.
    if (!core::Sql_QueryCriar(pConexao, q) ||
        !core::Sql_Abrir(*q, "select CodAces from PEDI01 where Pedido = :PEDIDO and Tipo = 'K'",
                         {{"PEDIDO", TValor(pPedido)}}))
        return false;
    return !q->IsEmpty() && Trim(q->FieldByName("CodAces").AsString()) == "F";
}

bool ConsignadoTudoDevolvido(const TConsignadoSomas& s)
{
    // With no rows loaded both sums are 0 and the answer is true.
    return Q4(s.QtdadeDevolvido) == Q4(s.Qtdade);
}

} // namespace fechamento
