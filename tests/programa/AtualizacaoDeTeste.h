// AtualizacaoDeTeste.h - what the update screens' tests share: a program folder in the temporary work root, the
// update server's FTP account on loopback (its password in the settings, scrambled as CNH is), the program clock
// stopped, and the two seams recorded (the signature check answers as the test says; nothing really starts).
#pragma once
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/web/ServidorFtpFalso.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "programa/uFrmAtualizaAutomatico.h"
#include "programa/uFrmAtualizaAutomatico2.h"
#include "programa/uFrmPrincipal.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The bytes of a file (a Windows path), or "<não existe>".
inline std::string AtualizacaoLer(const std::string& arquivoWindows)
{
    QFile f(QString::fromStdString(CaminhoReal(arquivoWindows)));
    if (!f.open(QIODevice::ReadOnly))
        return "<não existe>";
    return f.readAll().toStdString();
}

inline void AtualizacaoGravar(const std::string& arquivoWindows, const std::string& bytes)
{
    QFile f(QString::fromStdString(CaminhoReal(arquivoWindows)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
}

// A value of the station key.
inline void AtualizacaoConfig(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
}

// The FTP account's password as the configuration tool keeps it (default CNH_Adicional).
inline std::string AtualizacaoSenhaEmbaralhada(const std::string& claro)
{
    std::string gravada;
    core::EmbaralhaTexto(claro, shell::Config_ChaveSenha(core::TextoTamanho(claro), 37), gravada);
    return gravada;
}

class AmbienteAtualizacao : public AmbienteWindows {
protected:
    static constexpr const char* kPasta = "C:\\Mervan\\Programa\\";

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(CaminhoReal(kPasta))));
        antesPasta = shell::vPastaPrograma;
        shell::vPastaPrograma = kPasta;
        Relogio::Definir(&relogio);
        ApontarServidor(servidor);
        AtualizacaoConfig(shell::kFtpAtualizacao_Senha, AtualizacaoSenhaEmbaralhada("segredo"));
        shell::vAtualizacao_ConferirAssinatura = [this](const std::string& a, const std::string& s,
                                                        std::string& motivo) {
            conferidos.push_back({a, s, AtualizacaoLer(a), AtualizacaoLer(s)});
            motivo = motivoRecusa;
            return assinaturaValida;
        };
        shell::vAtualizacao_IniciarPrograma = [this](const std::string& p, const std::string& pasta) {
            iniciados.push_back({p, pasta});
            return iniciar;
        };
    }
    void TearDown() override
    {
        shell::vAtualizacao_ConferirAssinatura = nullptr;
        shell::vAtualizacao_IniciarPrograma = nullptr;
        shell::vPastaPrograma = antesPasta;
        Relogio::Definir(nullptr);
        Application->Reiniciar();
    }

    static void ApontarServidor(const ServidorFtpFalso& s)
    {
        AtualizacaoConfig(shell::kFtpAtualizacao_Servidor, s.Endereco());
    }
    // Names of the backup folder's files, in order.
    static std::vector<std::string> Backups()
    {
        std::vector<std::string> nomes;
        for (const QString& n : QDir(QString::fromStdString(CaminhoReal(std::string(kPasta) + "Log\\Versão")))
                                    .entryList(QDir::Files, QDir::Name))
            nomes.push_back(n.toStdString());
        return nomes;
    }

    struct Conferido {
        std::string arquivo, assinatura, bytesArquivo, bytesAssinatura;
    };
    struct Iniciado {
        std::string programa, pasta;
    };
    PrincipalDoPrograma principal;  // closing the wait panel must not end the test program
    ModalTeste::Escopo modal;
    GravadorMensagens mensagens;
    ServidorFtpFalso servidor{"ftp", "segredo"};
    RelogioDeTeste relogio{EncodeDate(2026, 3, 15) + EncodeTime(9, 5, 7)};
    std::string antesPasta;
    bool assinaturaValida = true, iniciar = true;
    std::string motivoRecusa;
    std::vector<Conferido> conferidos;
    std::vector<Iniciado> iniciados;
};
