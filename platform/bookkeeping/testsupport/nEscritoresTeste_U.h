#pragma once
// Stand-in XML writers for the events a transmission test meets: each
// answers a schema-valid, unsigned employer event (AmostraS1000) with an Id
// of its own, or nothing for the transactions told to have lost their
// record; the events' real writers step aside while it lives. And the
// company's certificate, self-signed, recorded under the test's local key.
// Header-only.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "nCertificadoTeste_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"

namespace bookkeeping::teste {

class TnEscritoresSubstitutos {
 public:
  explicit TnEscritoresSubstitutos(std::vector<std::string> eventos) {
    auto& registro = TnRegistroEscritoresEvento::Instancia();
    for (const std::string& evento : eventos) {
      anteriores_[evento] = registro.Escritor(evento);
      registro.Remover(evento);
      registro.Registrar(evento, [this](const TnPedidoEvento& pedido) { return Escrever(pedido); });
    }
  }
  ~TnEscritoresSubstitutos() {
    auto& registro = TnRegistroEscritoresEvento::Instancia();
    for (auto& [evento, escritor] : anteriores_) {
      registro.Remover(evento);
      if (escritor) registro.Registrar(evento, escritor);
    }
  }
  TnEscritoresSubstitutos(const TnEscritoresSubstitutos&) = delete;
  TnEscritoresSubstitutos& operator=(const TnEscritoresSubstitutos&) = delete;

  // The transactions whose writer answers nothing.
  std::set<std::int64_t> semXML;

  static int ProximaSequencia() {
    static int sequencia = 0;
    return ++sequencia;
  }

 private:
  TnEventoGerado Escrever(const TnPedidoEvento& pedido) const {
    if (semXML.count(pedido.codigoTransacao)) return {};
    const int seq = ProximaSequencia();
    return {AmostraS1000(seq), IdAmostraS1000(seq)};
  }

  std::map<std::string, TnEscritorEvento> anteriores_;
};

// A person's certificate (it signs for any CNPJ) recorded for the company;
// the file goes into the folder given.
inline void GravarCertificadoTeste(fw::TnDMConexao& conexao, int empresa, const std::string& pasta) {
  std::filesystem::create_directories(pasta);
  const std::string caminho = pasta + "/empresa_" + std::to_string(empresa) + ".pfx";
  const std::string senha = "senha-do-teste";
  fw::teste::GravarArquivoCertificadoTeste(caminho, CriarPKCS12AutoAssinado("FULANO DE TAL", senha));
  TnControleCertificadoDigital::Registrar(conexao, empresa, caminho, senha);
}

}  // namespace bookkeeping::teste
