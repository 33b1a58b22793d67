// InstanciaUnica.h - one running copy of a program per work root.
//
// The first copy holds the lock "<root>/Log/<name>.lock" and listens on a local socket named after the root
// and the name; a later copy fails to take the lock and may knock on that socket so the first can come to the
// front. The lock goes with the object, and a lock left by a copy that died is taken over. A lock that cannot be
// made (the folder cannot be written) is told apart from one a live copy holds.
#pragma once
#include <functional>
#include <memory>
#include <string>

class QLockFile;
class QLocalServer;

class TInstanciaUnica {
public:
    // Bound to the work root in force when it is made.
    explicit TInstanciaUnica(std::string nomePrograma);
    ~TInstanciaUnica();
    TInstanciaUnica(const TInstanciaUnica&) = delete;
    TInstanciaUnica& operator=(const TInstanciaUnica&) = delete;

    // True when this copy is (now) the only one; creates the root's Log folder when missing.
    bool Adquirir();
    // Why the last Adquirir answered false.
    enum class TRecusa { Nenhuma, OutraCopia, SemGravacao };
    TRecusa Recusa() const { return m_recusa; }
    bool Primeira() const { return m_primeira; }
    void Liberar();

    // Run on the first copy, from its event loop, with the text each later copy sent.
    void AoSerChamada(std::function<void(const std::string&)> aviso) { m_aviso = std::move(aviso); }
    // From a later copy: hands mensagem to the first; false when no first copy answered.
    bool AvisarPrimeira(const std::string& mensagem = std::string());

    std::string ArquivoTrava() const { return m_arquivoTrava; }
    // The lock's folder, or when that is missing the nearest folder above it that exists.
    std::string PastaTrava() const;
    std::string NomeCanal() const { return m_nomeCanal; }

private:
    std::string m_arquivoTrava;
    std::string m_nomeCanal;
    bool m_primeira = false;
    TRecusa m_recusa = TRecusa::Nenhuma;
    std::unique_ptr<QLockFile> m_trava;
    std::unique_ptr<QLocalServer> m_canal;
    std::function<void(const std::string&)> m_aviso;
};
