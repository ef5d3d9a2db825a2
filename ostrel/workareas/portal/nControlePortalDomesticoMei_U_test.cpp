#include "nControlePortalDomesticoMei_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "ostrel/workareas/nRuvDPAreaTrabalhoeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nControlePortalDomesticoMei_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

// The automation product, active, watching a folder.
class TnRoboAtivo : public ITnConfiguracaoRobo {
 public:
  explicit TnRoboAtivo(std::string pasta) : pasta_(std::move(pasta)) {}
  // Active and accepting whatever class it is asked about, with no alerts, so publishing depends
  // only on the folder given here.
  bool Ativo() const override { return true; }
  bool ClasseAtiva(const std::string&) const override { return true; }
  std::vector<std::string> AlertasEnvio() const override { return {}; }
  std::string PastaMonitorada() const override { return pasta_; }

 private:
  std::string pasta_;
};

// The document portal's form, recording what it was given.
struct TnFormVantaGravado : ITnFormEnviarVanta {
  // Static because the form is created by the factory during EnviarVanta, where the test has no
  // hold on the instance. The values therefore outlast the form and must be reset by the test.
  static inline std::vector<std::string> recebido;
  static inline bool falhar = false;
  void SetArquivos(const std::string& a) override { recebido.push_back(a); }
  void SetInscricoes(const std::string& i) override { recebido.push_back(i); }
  void ShowModal() override {
    // Raises only after both lists were recorded, which lets the test check the hand-over and the
    // failure together.
    if (falhar) throw std::runtime_error("o portal recusou");
  }
};

class ControlePortalDomesticoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::TnTesteModulo::SetUp();
    // The same company number as in the seeded rows and in the query of Linha.
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    // Process id and TipoCon() keep runs in other processes, or with another TipoCon(), out of
    // this folder.
    pasta_ = std::filesystem::temp_directory_path() /
             ("tavirel_portal_robo_" + std::to_string(::getpid()) + "_" + std::to_string(TipoCon()));
    // A run that was cut short may have left the folder behind; old copies would make the
    // existence checks pass wrongly.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    guia_ = (pasta_ / "guia DAE.pdf").string();
    // The unnamed stream is destroyed at the end of the statement, so the guide is flushed and
    // closed before a test copies it.
    std::ofstream(guia_) << "%PDF guia";
  }
  void TearDown() override {
    // Done here and not in the test, so the product is also taken out when an assertion ends the
    // test early.
    DefinirConfiguracaoRobo(nullptr);
    teste::TnTesteModulo::TearDown();
    std::filesystem::remove_all(pasta_);
  }
  std::shared_ptr<TnRuvControleNavegadocaoDomesticoMeiPortal> Controle() {
    // DoContexto answers null when another controller is installed. EXPECT_NE records that but
    // goes on, so the caller may still receive null.
    auto c = TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto();
    EXPECT_NE(c, nullptr);
    return c;
  }
  // STATUS starts at 0, the value the first test expects to find unchanged after sending.
  void Transacao(std::int64_t codigo, const char* evento) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1},
                                {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"ESCRITURACAO", 3},
                                {"STATUS", 0},
                                {"EVENTO", evento},
                                {"OPERACAO", 1},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  }
  std::unique_ptr<TnClientDataSet> Linha(std::int64_t codigo) {
    return Conexao().Abrir("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :C",
                           {{"C", TnValor(codigo)}});
  }
  std::filesystem::path pasta_;
  std::string guia_;
};

// The installed controller is the portal's; events outside the seven change nothing,
// those with no step here say so, and a step waits for the session.
TEST_P(ControlePortalDomesticoTeste, EventosForaDosSeteNadaMudam) {
  auto controle = Controle();
  ASSERT_NE(controle, nullptr);
  Transacao(7001, "S-1010");
  Transacao(7002, "S-1299");
  Transacao(7003, "S-2299");
  auto& roteiro = Responder();
  controle->EnviarDados(*Linha(7001));
  EXPECT_TRUE(roteiro.Mensagens().empty());
  controle->EnviarDados(*Linha(7002));
  // The row's dataset is a temporary that lives until the end of this statement, long enough for
  // the call itself.
  controle->EnviarDados(*Linha(7003));
  // S-1010 is silent, S-1299 and S-2299 give one message each: two in all. ASSERT stops here on
  // another count, before the list is indexed.
  ASSERT_EQ(roteiro.Mensagens().size(), 2u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto,
            "A etapa do portal para o evento S-1299 não está disponível nesta instalação; nada foi enviado.");
  EXPECT_EQ(roteiro.Mensagens()[1].texto, kMsgAguardeComunicacao);
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO IN (7001, 7002, 7003)"), "0;0;0;");
}

// S-2230: the vacation steps when the leave's situation is eSocial 15, the leave steps otherwise.
TEST_P(ControlePortalDomesticoTeste, S2230PelaSituacaoDoAfastamento) {
  Semear("SITUACAO", {{"CODIGOSIT", 901}, {"DESCRSIT", "Férias domésticas"}, {"TIPOSIT", "21"}, {"AFASTAMENTOESOCIAL", 15}});
  Semear("SITUACAO", {{"CODIGOSIT", 902}, {"DESCRSIT", "Doença"}, {"TIPOSIT", "22"}, {"AFASTAMENTOESOCIAL", 1}});
  struct Caso {
    std::int64_t transacao;
    int situacao;
    const char* chave;
  };
  // The first situation was seeded with AFASTAMENTOESOCIAL 15, the second with 1, so the two rows
  // take different branches.
  const Caso casos[] = {{7101, 901, kEtapaFeriasS2230}, {7102, 902, kEtapaAfastamentoS2230}};
  for (const Caso& c : casos) {
    Transacao(c.transacao, "S-2230");
    // Gives each leave its own day, 7101 - 7100 = 1 March and 7102 - 7100 = 2 March, since
    // company, employee and SEQ are the same in both.
    const TnData data = TnData::DeAnoMesDia(2024, 3, static_cast<int>(c.transacao - 7100));
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", data}, {"SEQ", 1},
                           {"CODIGOSIT", c.situacao}});
    // Carries the employee, date and SEQ of the leave just seeded, which is how the transaction
    // leads to its CODIGOSIT.
    Semear("ESOCIALDADOSS2230", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", TnValor(c.transacao)},
                                 {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", data}, {"SEQ", 1}});
    EXPECT_EQ(TnRuvControleNavegadocaoDomesticoMeiPortal::ChaveEtapa(*Linha(c.transacao)), c.chave) << c.situacao;
  }
}

// Right after start-up there is no guide: the message, no question.
TEST_P(ControlePortalDomesticoTeste, EnviarVantaSemGuiaAvisa) {
  auto& roteiro = Responder();
  Controle()->EnviarVanta();
  EXPECT_TRUE(roteiro.Perguntas().empty());
  // The notice arrives as a shown tree, so it has to be looked for here and not among the plain
  // messages.
  ASSERT_EQ(roteiro.ArvoresMostradas().size(), 1u);
  EXPECT_THAT(roteiro.ArvoresMostradas()[0], HasSubstr(kTextoGuiaDomesticaNaoEncontrada));
}

// With the automation product active the guide is copied without a question,
// with its attribute record naming the scheduled domestic list.
TEST_P(ControlePortalDomesticoTeste, RoboAtivoCopiaSemPerguntar) {
  // Not created by the test: the copy can only be found if publishing makes the folder itself.
  const auto monitorada = pasta_ / "monitorada";
  DefinirConfiguracaoRobo(std::make_shared<TnRoboAtivo>(monitorada.string()));
  auto controle = Controle();
  controle->SetGuia(guia_, "111.444.777-35");
  auto& roteiro = Responder();
  controle->EnviarVanta();
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_TRUE(std::filesystem::exists(monitorada / "guia DAE.pdf"));
  // The record's name is the whole file name plus a suffix, so "guia DAE.pdf" keeps its extension
  // and its space.
  std::ifstream atributos(monitorada / "guia DAE.pdf.atributos.json");
  const std::string texto((std::istreambuf_iterator<char>(atributos)), std::istreambuf_iterator<char>());
  EXPECT_THAT(texto, HasSubstr("\"ClasseOrigem\": \"TnRuvDMDomesticoMeiTransacao\""));
  EXPECT_THAT(texto, HasSubstr("\"ClasseDestino\": \"TnRuvDMDomesticoMeiTransacao\""));
  // A published guide is forgotten, so a second request would not send it again.
  EXPECT_EQ(controle->ArquivoGuia(), "");
}

// Otherwise asked: "Não" keeps the guide; without the document portal's form
// the authentication error, the guide kept; with it the lists, the guide cleared
// also when the form raised.
TEST_P(ControlePortalDomesticoTeste, PerguntaVantaNaoMantemAGuia) {
  auto controle = Controle();
  controle->SetGuia(guia_, "111.444.777-35");
  auto& roteiro = Responder({"Não"});
  controle->EnviarVanta();
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaEnviarVanta);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(controle->ArquivoGuia(), guia_);
  // A new answer for the same guide, which the earlier "Não" left in place.
  Responder({"Sim"});
  EXPECT_EQ(Erro([&] { controle->EnviarVanta(); }), kMsgErroAutenticarVanta);
  // Nothing was handed over, so the guide stays for another try.
  EXPECT_EQ(controle->ArquivoGuia(), guia_);
  DefinirFormEnviarVanta([] { return std::make_unique<TnFormVantaGravado>(); });
  // Entries from an earlier run of this test in the same process would still be in the static
  // list.
  TnFormVantaGravado::recebido.clear();
  TnFormVantaGravado::falhar = true;
  Responder({"Sim"});
  EXPECT_EQ(Erro([&] { controle->EnviarVanta(); }), "o portal recusou");
  // Unlike the failed creation above, the form did receive the lists, so the guide is cleared
  // although ShowModal raised.
  EXPECT_EQ(controle->ArquivoGuia(), "");
  // Files come first, then inscriptions, and the separator follows even a single entry.
  EXPECT_EQ(TnFormVantaGravado::recebido,
            (std::vector<std::string>{guia_ + "{__Separador__}", "111.444.777-35{__Separador__}"}));
  // Undoes both settings: the flag is static, and the authentication error checked above needs a
  // context without a form.
  TnFormVantaGravado::falhar = false;
  DefinirFormEnviarVanta({});
}

// TEST_P only defines the bodies; they run for the parameters with which the fixture is
// instantiated.
TAVIREL_NOS_DOIS_MOTORES(ControlePortalDomesticoTeste);

}  // namespace
}  // namespace nControlePortalDomesticoMei_U_test
}  // namespace ostrel
