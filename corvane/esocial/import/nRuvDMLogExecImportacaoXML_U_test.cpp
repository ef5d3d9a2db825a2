#include "nRuvDMLogExecImportacaoXML_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "nRuvUtilLogExecImportacaoXML_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMLogExecImportacaoXML_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

namespace fs = std::filesystem;

class ModulosLogImportacaoXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    Esvaziar({"LOGEXECIMPORTACAOXMLMSG", "LOGEXECIMPORTACAOXMLARQUIVO", "LOGEXECIMPORTACAOXML"});
  }
  // A closed run of company 1 on 16/12/2026 with one failed file and, when
  // asked, its archive.
  void Run(int sequencia, bool comArquivo) {
    TnRuvUtilLogExecImportacaoXML log(Conexao(), 1, TnDataHora(*TnData::LerBR("16/12/2026")), sequencia);
    log.InsereLogExecImportacaoXML(TnDataHora::Agora());
    log.InsereLogExecImportacaoXMLMsg("x.xml", "S-2200", "Arquivo inválido");
    if (comArquivo) {
      fs::path arquivo = PastaTemporariaContexto(Contexto()) / "fonte.zip";
      std::ofstream(arquivo, std::ios::binary) << "PK-arquivo";
      log.InsereLogExecImportacaoXMLArq(arquivo);
    }
    log.AtualizaFinalLogExecImportacaoXML(TnDataHora::Agora(), 4);
  }
  TnDMClientDataSet& AbrirNaRun(int sequencia) {
    auto& dm = Abrir("TnRuvDMLogExecImportacaoXML");
    LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"DATAEXEC", "16/12/2026"}, {"SEQUENCIA", std::to_string(sequencia)}});
    return dm;
  }
};

TEST_P(ModulosLogImportacaoXMLTeste, RunsAndMessagesAreReadOnlyWithTheMessagesAsDetail) {
  Run(1, true);
  auto& dm = AbrirNaRun(1);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("QTDARQUIVOSIMPORTADOS").ComoInteger(), 3);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("QTDARQUIVOSERROS").ComoInteger(), 1);
  ASSERT_EQ(dm.InfoDetalhes().size(), 1U);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnruvDMLogExecImportacaoXMLMsg");
  EXPECT_EQ(dm.InfoDetalhes()[0].camposMestre, "CODIGOEMPRESA;DATAEXEC;SEQUENCIA");
  EXPECT_EQ(dm.InfoDetalhes()[0].camposDetalhe, "CODIGOEMPRESA;DATAEXEC;SEQUENCIA");
  for (const char* classe : {"TnRuvDMLogExecImportacaoXML", "TnruvDMLogExecImportacaoXMLMsg"}) {
    SCOPED_TRACE(classe);
    auto& m = Abrir(classe);
    EXPECT_NE(Erro(m, [&] { Digitar(m, {{"CODIGOEMPRESA", "1"}}); }), "");
  }
}

TEST_P(ModulosLogImportacaoXMLTeste, DownloadOffersTheArchiveUnderTheNextFreeName) {
  Run(1, true);
  auto& dm = AbrirNaRun(1);
  const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
  TnInterlocutorRoteiro& roteiro = Responder({"OK", "OK"});
  ExecutarAcaoModulo(dm, "Download");
  ExecutarAcaoModulo(dm, "Download");
  std::vector<TnArquivoOferecido> oferecidos = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 2U);
  EXPECT_EQ(oferecidos[0].nome, "ErrosImportacao.zip");
  EXPECT_EQ(oferecidos[1].nome, "ErrosImportacao_1.zip");
  EXPECT_EQ(oferecidos[0].tipo, "application/zip");
  const fs::path pasta = PastaTemporariaContexto(Contexto()) / "ArquivosXML" / "Perso_0" / "Empresa_1";
  ASSERT_EQ(roteiro.Perguntas().size(), 2U);
  EXPECT_EQ(roteiro.Perguntas()[1].texto,
            "Download realizado com sucesso.\rArquivo Salvo: " + (pasta / "ErrosImportacao_1.zip").string());
  EXPECT_EQ(roteiro.Perguntas()[1].legendas, std::vector<std::string>{"OK"});
  TnArquivoOferecido arquivo;
  ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(oferecidos[1].id, arquivo));
  EXPECT_EQ(arquivo.conteudo, "PK-arquivo");

  // In the cloud the file is handed over without a message.
  ModosHost(Contexto()).cloud = true;
  ExecutarAcaoModulo(dm, "Download");
  EXPECT_EQ(roteiro.Perguntas().size(), 2U);
  EXPECT_EQ(ArquivosOferecidos(Contexto()).OferecidosApos(antes).back().nome, "ErrosImportacao_1_2.zip");
}

TEST_P(ModulosLogImportacaoXMLTeste, ARunWithoutArchiveSaysSoOnDownload) {
  Run(2, false);
  auto& dm = AbrirNaRun(2);
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "Download"); }),
            "Ocorreu o seguinte erro ao baixar o arquivo: A execução não tem arquivo de erros.");
}

TAVIREL_NOS_DOIS_MOTORES(ModulosLogImportacaoXMLTeste);

}  // namespace
}  // namespace nRuvDMLogExecImportacaoXML_U_test
}  // namespace corvane
