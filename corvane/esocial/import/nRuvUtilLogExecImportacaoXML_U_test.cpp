#include "nRuvUtilLogExecImportacaoXML_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvUtilLogExecImportacaoXML_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

namespace fs = std::filesystem;

class LogImportacaoXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  static constexpr int kEmpresa = 1;

  void SetUp() override {
    TnTesteModulo::SetUp();
    Esvaziar({"LOGEXECIMPORTACAOXMLMSG", "LOGEXECIMPORTACAOXMLARQUIVO", "LOGEXECIMPORTACAOXML"});
    pasta_ = fs::temp_directory_path() / ("log_importacao_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(TipoCon()));
    fs::remove_all(pasta_);
  }
  void TearDown() override {
    fs::remove_all(pasta_);
    TnTesteModulo::TearDown();
  }
  TnRuvUtilLogExecImportacaoXML Log(const char* data, int sequencia, int empresa = kEmpresa) {
    return TnRuvUtilLogExecImportacaoXML(Conexao(), empresa, TnDataHora(*TnData::LerBR(data), 3600000), sequencia,
                                         &avisos_);
  }
  // A stored run with one message and an archive.
  void RunGuardado(const char* data, int sequencia, int empresa = kEmpresa) {
    TnRuvUtilLogExecImportacaoXML log = Log(data, sequencia, empresa);
    Conexao().Executar("INSERT INTO LOGEXECIMPORTACAOXML (CODIGOEMPRESA, DATAEXEC, SEQUENCIA) VALUES (:E, :D, :S)",
                       TnParametros{{"E", TnValor(static_cast<std::int16_t>(empresa))},
                                    {"D", TnValor(*TnData::LerBR(data))},
                                    {"S", TnValor(sequencia)}});
    log.InsereLogExecImportacaoXMLMsg("a.xml", "S-2200", "falhou");
    log.InsereLogExecImportacaoXMLArq(Arquivo("erros.zip", "PK"));
  }
  fs::path Arquivo(const std::string& nome, const std::string& conteudo) {
    fs::create_directories(pasta_ / "fonte");
    fs::path p = pasta_ / "fonte" / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p;
  }
  static std::string Ler(const fs::path& p) {
    std::ifstream e(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(e), {});
  }
  std::string Runs() {
    return Linhas("SELECT DATAEXEC, SEQUENCIA FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = 1 ORDER BY 1, 2");
  }

  TnAviso avisos_;
  fs::path pasta_;
};

TEST_P(LogImportacaoXMLTeste, RetentionKeepsTheTwoPreviousRunsWithTheirMessagesAndArchive) {
  struct Caso {
    int guardados;
    int restantes;  // of the stored ones, after the new run starts
  };
  for (const Caso& c : {Caso{0, 0}, Caso{1, 1}, Caso{2, 2}, Caso{3, 2}, Caso{4, 3}, Caso{5, 3}}) {
    SCOPED_TRACE("stored " + std::to_string(c.guardados));
    Esvaziar({"LOGEXECIMPORTACAOXMLMSG", "LOGEXECIMPORTACAOXMLARQUIVO", "LOGEXECIMPORTACAOXML"});
    for (int i = 1; i <= c.guardados; ++i) RunGuardado("01/12/2026", i);
    RunGuardado("01/12/2026", 1, 2);  // another company's run is not counted nor deleted
    Log("16/12/2026", 1).InsereLogExecImportacaoXML(TnDataHora::Agora());
    std::string esperado;
    for (int i = c.guardados - c.restantes + 1; i <= c.guardados; ++i) esperado += "01/12/2026," + std::to_string(i) + ";";
    EXPECT_EQ(Runs(), esperado + "16/12/2026,1;");
    const std::string restantes = std::to_string(c.restantes + 1) + ";";  // with the other company's
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG"), restantes);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLARQUIVO"), restantes);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = 2"), "1;");
  }
  EXPECT_TRUE(avisos_.Vazio()) << avisos_.ObterMensagensEmString();
}

TEST_P(LogImportacaoXMLTeste, DeletingNoneStillDeletesTheOldest) {
  RunGuardado("01/12/2026", 1);
  RunGuardado("02/12/2026", 1);
  Log("16/12/2026", 1).DeletaLogAntigo(0);
  EXPECT_EQ(Runs(), "02/12/2026,1;");
}

TEST_P(LogImportacaoXMLTeste, ClosingCountsTheMessagesAsFilesWithErrors) {
  TnRuvUtilLogExecImportacaoXML log = Log("16/12/2026", 1);
  log.InsereLogExecImportacaoXML(*TnDataHora::Ler("16/12/2026 09:00:00"));
  for (const char* arquivo : {"a.xml", "b.xml", "c.zip"}) log.InsereLogExecImportacaoXMLMsg(arquivo, "S-2200", "erro");
  log.AtualizaFinalLogExecImportacaoXML(*TnDataHora::Ler("16/12/2026 09:05:00"), 10);
  EXPECT_EQ(Linhas("SELECT DATAHORAINI, DATAHORAFIM, QTDARQUIVOSIMPORTADOS, QTDARQUIVOSERROS FROM LOGEXECIMPORTACAOXML"),
            "16/12/2026 09:00:00,16/12/2026 09:05:00,7,3;");

  TnRuvUtilLogExecImportacaoXML limpo = Log("16/12/2026", 2);
  limpo.InsereLogExecImportacaoXML(TnDataHora::Agora());
  limpo.AtualizaFinalLogExecImportacaoXML(TnDataHora::Agora(), 4);
  EXPECT_EQ(Linhas("SELECT QTDARQUIVOSIMPORTADOS, QTDARQUIVOSERROS FROM LOGEXECIMPORTACAOXML WHERE SEQUENCIA = 2"),
            "4,0;");
  EXPECT_TRUE(avisos_.Vazio()) << avisos_.ObterMensagensEmString();
}

TEST_P(LogImportacaoXMLTeste, LongTextsAreCutToTheirColumnsInsteadOfLost) {
  TnRuvUtilLogExecImportacaoXML log = Log("16/12/2026", 1);
  log.InsereLogExecImportacaoXML(TnDataHora::Agora());
  const std::string nome = std::string(95, 'n') + "çãoXYZ.xml";
  const std::string mensagem = std::string(498, 'm') + "éé" + "resto";
  log.InsereLogExecImportacaoXMLMsg(nome, "S-2200 e um nome de evento longo demais", mensagem);
  EXPECT_EQ(Linhas("SELECT NOMEARQUIVO, EVENTO, MENSAGEM FROM LOGEXECIMPORTACAOXMLMSG"),
            std::string(95, 'n') + "çãoXY,S-2200 e um nome de evento lon," + std::string(498, 'm') + "éé;");
  EXPECT_TRUE(avisos_.Vazio()) << avisos_.ObterMensagensEmString();
}

TEST_P(LogImportacaoXMLTeste, AFailedWriteIsToldInTheRunsListAndTheRunGoesOn) {
  TnRuvUtilLogExecImportacaoXML log = Log("16/12/2026", 1);
  log.InsereLogExecImportacaoXML(TnDataHora::Agora());
  log.InsereLogExecImportacaoXMLMsg("a.xml", "S-2200", "primeira");
  log.InsereLogExecImportacaoXMLMsg("a.xml", "S-2200", "segunda");  // one message per file: refused
  log.InsereLogExecImportacaoXMLArq(pasta_ / "nao_existe.zip");
  log.InsereLogExecImportacaoXMLMsg("b.xml", "S-2300", "terceira");
  ASSERT_EQ(avisos_.Quantidade(TnTipoAviso::Erro), 2U) << avisos_.ObterMensagensEmString();
  EXPECT_EQ(avisos_.Itens()[0].texto.rfind("Não foi possível gravar a mensagem do arquivo a.xml no log da importação: ", 0),
            0U);
  EXPECT_EQ(avisos_.Itens()[1].texto.rfind("Não foi possível gravar o arquivo de erros no log da importação: ", 0), 0U);
  EXPECT_EQ(avisos_.Itens()[0].codigoEmpresa, "1");
  EXPECT_EQ(Linhas("SELECT NOMEARQUIVO, MENSAGEM FROM LOGEXECIMPORTACAOXMLMSG ORDER BY 1"),
            "a.xml,primeira;b.xml,terceira;");
  EXPECT_FALSE(Conexao().InTransaction());
}

TEST_P(LogImportacaoXMLTeste, ArchiveDownloadsUnderTheNextFreeNameIntoACreatedFolder) {
  TnRuvUtilLogExecImportacaoXML log = Log("16/12/2026", 1);
  log.InsereLogExecImportacaoXML(TnDataHora::Agora());
  std::string bytes("PK\x03\x04\0\xff binario", 14);
  log.InsereLogExecImportacaoXMLArq(Arquivo("erros.zip", bytes));
  const fs::path destino = pasta_ / "nova" / "pasta";
  std::vector<std::string> nomes;
  for (int i = 0; i < 3; ++i) {
    fs::path escrito = log.BaixarArquivoZIPErro(destino);
    EXPECT_EQ(escrito.parent_path(), destino);
    EXPECT_EQ(Ler(escrito), bytes);
    nomes.push_back(escrito.filename().string());
  }
  EXPECT_EQ(nomes, (std::vector<std::string>{"ErrosImportacao.zip", "ErrosImportacao_1.zip", "ErrosImportacao_1_2.zip"}));
  EXPECT_EQ(NomeLivreArquivoErro(destino).filename(), "ErrosImportacao_1_2_3.zip");

  EXPECT_EQ(Erro([&] { Log("16/12/2026", 2).BaixarArquivoZIPErro(destino); }), "A execução não tem arquivo de erros.");
}

TEST_P(LogImportacaoXMLTeste, SequencesNumberTheRunsOfADate) {
  EXPECT_EQ(TnRuvUtilLogExecImportacaoXML::ProximaSequencia(Conexao(), kEmpresa, *TnData::LerBR("16/12/2026")), 1);
  Log("16/12/2026", 1).InsereLogExecImportacaoXML(TnDataHora::Agora());
  Log("16/12/2026", 2).InsereLogExecImportacaoXML(TnDataHora::Agora());
  EXPECT_EQ(TnRuvUtilLogExecImportacaoXML::ProximaSequencia(Conexao(), kEmpresa, *TnData::LerBR("16/12/2026")), 3);
  EXPECT_EQ(TnRuvUtilLogExecImportacaoXML::ProximaSequencia(Conexao(), kEmpresa, *TnData::LerBR("17/12/2026")), 1);
  EXPECT_EQ(TnRuvUtilLogExecImportacaoXML::ProximaSequencia(Conexao(), 2, *TnData::LerBR("16/12/2026")), 1);
}

TAVIREL_NOS_DOIS_MOTORES(LogImportacaoXMLTeste);

}  // namespace
}  // namespace nRuvUtilLogExecImportacaoXML_U_test
}  // namespace corvane
