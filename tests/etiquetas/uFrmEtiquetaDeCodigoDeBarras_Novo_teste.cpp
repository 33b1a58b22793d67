#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "etiquetas/RegistroEtiquetas.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace etiquetas;
using Linhas = std::vector<std::string>;

TEST(EtiquetaCliente_Sql, CondicaoPeloTamanho)
{
    const struct { const char* texto; const char* condicao; } casos[] = {
        {"37", "  and (c.CodClie='000037')"},
        {"123.456.789-09", "  and (c.Cpf='12345678909')"},
        {"11.222.333/0001-81", "  and (c.Cgc='11222333000181')"},
        {"1234567890123456", "  and (1<>1)"},
        {"O'X", "  and (c.CodClie='000O''X')"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::string sql = EtiquetaCliente_Sql(c.texto);
        EXPECT_EQ(sql.substr(sql.size() - std::string(c.condicao).size()), c.condicao);
    }
}

TEST(RegistroEtiquetas, LigaAEtiquetaDoCadastroRapido)
{
    cadastros::CadCliente_Etiqueta = nullptr;
    Registrar();
    EXPECT_TRUE(cadastros::CadCliente_Etiqueta);
}

class EtiquetaClienteBanco : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('35', 'São Paulo', 'SP')");
        mestre->Escrever("insert into CAD_CIDADE (MUNICIPIO_COD_IBGE, UF_COD_IBGE, NOME_MUNICIPIO) values "
                         "('3509502', '35', 'CAMPINAS')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, NASC, CEP, BAIRRO, ENDE, COD_UF, COD_CIDA, "
                         "FRETEPORCONTA) values ('000037', 'JOÃO ÇAPATEIRO', 'A', '93541134780', '1980-07-09', "
                         "'13010000', 'CENTRO', 'RUA A, 1', '35', '3509502', 'E')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, FRETEPORCONTA) values ('000038', 'SEM DOC', 'A', "
                         "'E')");
        mestre->Escrever("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, FRETEPORCONTA) values ('000039', 'INATIVO', "
                         "'I', '39053344705', 'E')");
    }
    ModalTeste::Escopo escopo;
};

TEST_F(EtiquetaClienteBanco, LocalizaEAcumulaPorDocumento)
{
    TEtiquetaCliente c;
    ASSERT_TRUE(EtiquetaCliente_Localizar(shell::DMMaster->IBServer, "935.411.347-80", c));
    EXPECT_EQ(c.CodClie, "000037");
    EXPECT_EQ(c.CnpjCpf, "935.411.347-80");
    EXPECT_EQ(c.Nasc, "09/07");
    EXPECT_EQ(c.Cep, "13.010-000");
    EXPECT_EQ(c.Cidade, "CAMPINAS");
    EXPECT_EQ(c.Uf, "SP");
    EXPECT_FALSE(EtiquetaCliente_Localizar(shell::DMMaster->IBServer, "39053344705", c)) << "inactive";

    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    ASSERT_TRUE(EtiquetaCliente_Localizar(shell::DMMaster->IBServer, "37", c));
    EtiquetaCliente_Adicionar(f->cdsEtiquetas, c, 2, "");
    EtiquetaCliente_Adicionar(f->cdsEtiquetas, c, 3, "");
    ASSERT_EQ(f->cdsEtiquetas.RecordCount(), 1);
    EXPECT_EQ(f->cdsEtiquetas.FieldByName("QUANT").AsInteger(), 5);
    EXPECT_EQ(f->cdsEtiquetas.FieldByName("PartCep").AsString(), "13010000");
    EXPECT_EQ(f->cdsEtiquetas.FieldByName("DESCRICAO").AsString(), "JOÃO ÇAPATEIRO");
}

TEST_F(EtiquetaClienteBanco, RegistroRapidoAbreComAEtiquetaDoCliente)
{
    ModalTeste::Registrar<TFrmEtiquetaDeCodigoDeBarras_Novo>([](TFrmEtiquetaDeCodigoDeBarras_Novo& f) {
        EXPECT_EQ(f.PageControl1->ActivePageIndex(), 0);
        ASSERT_EQ(f.cdsEtiquetas.RecordCount(), 1);
        EXPECT_EQ(f.cdsEtiquetas.FieldByName("PartCod").AsString(), "000037");
        EXPECT_EQ(f.cdsEtiquetas.FieldByName("QUANT").AsInteger(), 1);
        EXPECT_EQ(f.edtCodClie->Text(), "") << "cleared for the next customer";
        f.ModalResult(mrCancel);
    });
    EtiquetaCliente_Abrir(&principal.principal, "000037");
    EXPECT_EQ(FrmEtiquetaDeCodigoDeBarras_Novo, nullptr) << "the screen is freed";

    ModalTeste::Registrar<TFrmEtiquetaDeCodigoDeBarras_Novo>([](TFrmEtiquetaDeCodigoDeBarras_Novo& f) {
        EXPECT_EQ(f.PageControl1->ActivePageIndex(), 0);
        EXPECT_TRUE(f.cdsEtiquetas.IsEmpty());
        f.ModalResult(mrCancel);
    });
    EtiquetaCliente_Abrir(&principal.principal, "");
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(EtiquetaClienteBanco, ClienteSemDocumentoOuQuantidadeInvalida)
{
    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    EXPECT_FALSE(f->LocalizarCliente("38"));
    EXPECT_FALSE(f->LocalizarCliente("999999"));
    ASSERT_TRUE(f->LocalizarCliente("37"));
    f->edtClie01Qt->Text("0");
    f->BtnClie01AdicionarClick(nullptr);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Não é possível imprimir etiqueta sem preencher o CPF ou CNPJ!",
                                         "Cliente não cadastrado ou inativo!", "Quantidade de etiquetas inválida!"}));
    EXPECT_TRUE(f->cdsEtiquetas.IsEmpty());
    EXPECT_EQ(f->edtClie01Qt->Text(), "");
}

} // namespace
