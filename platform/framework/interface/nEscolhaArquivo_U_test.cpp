#include "nEscolhaArquivo_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "nPerguntaDigitada_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {
namespace nEscolhaArquivo_U_test {
namespace {

// A face that uploads the file itself (the web client).
class TnInterlocutorUpload : public TnInterlocutorRoteiro, public ITnEscolhaArquivo {
 public:
  std::optional<TnArquivoEscolhido> EscolherArquivo(const TnPerguntaArquivo& pergunta) override {
    perguntas.push_back(pergunta);
    return TnArquivoEscolhido{"enviado.xml", "<a/>"};
  }
  std::vector<TnPerguntaArquivo> perguntas;
};

TEST(EscolhaArquivo, CaminhoDigitadoEhLidoEmBrancoOuCancelarNaoEscolhem) {
  const std::filesystem::path pasta = std::filesystem::path(::testing::TempDir()) / "escolha-arquivo";
  std::filesystem::create_directories(pasta);
  const std::string caminho = (pasta / "evento.XML").string();
  std::ofstream(caminho, std::ios::binary) << "<eSocial/>";
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(
      std::vector<std::string>{caminho, "Cancelar", "  ", (pasta / "nenhum.xml").string(), pasta.string()});
  TnInterlocutorRoteiroDigitado& r = *roteiro;
  TnEscopoInterlocutor instalado(contexto, std::move(roteiro));

  const auto escolhido = nEscolherArquivo("Selecione o Arquivo XML.", "*.XML");
  ASSERT_TRUE(escolhido);
  EXPECT_EQ(escolhido->nome, "evento.XML");
  EXPECT_EQ(escolhido->conteudo, "<eSocial/>");
  EXPECT_EQ(r.PerguntasDigitadas()[0].texto, "Selecione o Arquivo XML.");
  EXPECT_EQ(nEscolherArquivo("Selecione o Arquivo XML.", "*.XML"), std::nullopt);  // Cancelar
  EXPECT_EQ(nEscolherArquivo("Selecione o Arquivo XML.", "*.XML"), std::nullopt);  // nothing typed
  for (const std::string& ilegivel : {(pasta / "nenhum.xml").string(), pasta.string()}) {
    try {
      nEscolherArquivo("Selecione o Arquivo XML.", "*.XML");
      ADD_FAILURE() << ilegivel;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Não foi possível ler o arquivo " + ilegivel + ".");
    }
  }
  std::filesystem::remove_all(pasta);
}

TEST(EscolhaArquivo, FaceQueEnviaOArquivoRecebeTituloEFiltro) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  auto upload = std::make_unique<TnInterlocutorUpload>();
  TnInterlocutorUpload& u = *upload;
  TnEscopoInterlocutor instalado(contexto, std::move(upload));
  const auto escolhido = nEscolherArquivo("Selecione o Arquivo XML.", "*.XML");
  ASSERT_TRUE(escolhido);
  EXPECT_EQ(escolhido->nome, "enviado.xml");
  ASSERT_EQ(u.perguntas.size(), 1u);
  EXPECT_EQ(u.perguntas[0].titulo, "Selecione o Arquivo XML.");
  EXPECT_EQ(u.perguntas[0].filtro, "*.XML");
}

}  // namespace
}  // namespace nEscolhaArquivo_U_test
}  // namespace fw
