#include "nDMPowerParam_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace report {
namespace nDMPowerParam_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string>* gDiario = nullptr;
void Anotar(const std::string& texto) {
  if (gDiario) gDiario->push_back(texto);
}

// Writes one row, then may ask, fail or report, as the panel says.
class TnDPTesteGravacao : public TnDMPowerParam {
 public:
  void CriarParametros() override {
    TnDMPowerParam::CriarParametros();
    Anotar("criar");
    Params().AddItem("pCodigo", "Código", {TnTipoCampo::Integer}).SetRequired(true);
    Params().AddItem("pNome", "Nome", {TnTipoCampo::String, 40}).SetValorPadrao("Sem nome");
    Params().AddItem("pPerguntar", "Perguntar", {TnTipoCampo::Boolean}, TnControleParam::CheckBox);
    Params().AddItem("pFalhar", "Falhar", {TnTipoCampo::Boolean}, TnControleParam::CheckBox);
  }
  void ValidarDado() override {
    TnDMPowerParam::ValidarDado();
    Anotar("validar");
  }
  void AntesExecutareAbrirTransacao() override {
    TnDMPowerParam::AntesExecutareAbrirTransacao();
    Anotar("antes");
  }
  void Executar() override {
    TnDMPowerParam::Executar();
    Anotar("executar");
    ExecutarSQLDireto("INSERT INTO PROCTESTE (CODIGO, NOME) VALUES (:C, :N)",
                      {{"C", Param("pCodigo").AsInteger()}, {"N", Param("pNome").AsString()}});
    if (Param("pPerguntar").AsBoolean() &&
        nMessageDlg("Confirma a gravação?", TnTipoDialogo::Confirmacao) != 0)
      Abort();
    if (Param("pFalhar").AsBoolean()) throw std::runtime_error("falha no meio do processo");
    // Through the shared controller, as the system's units write.
    ControleMensagem().AddInformacao("Gravado " + Param("pNome").AsString());
    SetResultado("pExecucaoComSucesso", true);
    SetResultado("pQtdRegistrosAlterados", 1);
  }
  void DepoisExecutareFecharTransacao() override {
    TnDMPowerParam::DepoisExecutareFecharTransacao();
    Anotar("depois");
  }
};

class ProcessoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    gDiario = &diario_;
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("CREATE TABLE PROCTESTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))");
    nRegisterClass(meta_);
  }
  void TearDown() override {
    TnTesteBanco::TearDown();  // the context frees what is still open
    if (nFindClass("TnDPTesteGravacao")) nUnRegisterClass(meta_);
    gDiario = nullptr;
  }
  std::int64_t Linhas() { return PegarQtdRegistro("PROCTESTE", "*"); }
  TnDPTesteGravacao& Processo() { return CriarDMDe<TnDPTesteGravacao>("TnDPTesteGravacao"); }

  std::vector<std::string> diario_;
  TnMetaClasseDe<TnDPTesteGravacao> meta_{"TnDPTesteGravacao"};
};

TEST_P(ProcessoTeste, GanchosEmOrdemEMensagensMostradasAoFim) {
  TnEscopoRoteiro roteiro(Contexto());
  TnDPTesteGravacao& p = Processo();
  p.SetControlValues("pCodigo", "7");
  EXPECT_TRUE(p.Processar());
  EXPECT_THAT(diario_, ElementsAre("criar", "validar", "antes", "executar", "depois"));
  EXPECT_EQ(p.ModalResult(), 1);
  EXPECT_EQ(PegarValorCampo("PROCTESTE", "NOME", "CODIGO = 7").ComoString(), "Sem nome");
  ASSERT_EQ(roteiro->ArvoresMostradas().size(), 1u);
  EXPECT_THAT(roteiro->ArvoresMostradas()[0], HasSubstr("Gravado Sem nome"));
  EXPECT_TRUE(p.Resultado("pExecucaoComSucesso").ComoBoolean());
  // A second run of the same instance shows only its own messages.
  p.SetControlValues("pCodigo", "8");
  EXPECT_TRUE(p.Processar());
  ASSERT_EQ(roteiro->ArvoresMostradas().size(), 2u);
  EXPECT_EQ(p.Mensagens().EmTexto().find("Gravado Sem nome"), p.Mensagens().EmTexto().rfind("Gravado Sem nome"));
}

TEST_P(ProcessoTeste, FalhaNoExecutarDesfazOQueGravou) {
  TnDPTesteGravacao& p = Processo();
  p.Params().SetParamControlValues("pCodigo=1\npFalhar=S");
  EXPECT_THROW(p.Processar(), std::runtime_error);
  EXPECT_EQ(Linhas(), 0);
  EXPECT_THAT(diario_, ElementsAre("criar", "validar", "antes", "executar"));  // no "depois"
  EXPECT_EQ(p.ModalResult(), 0);
  EXPECT_FALSE(Conexao().InTransaction(1));
  // The same instance runs again once corrected.
  p.SetControlValues("pFalhar", "N");
  EXPECT_TRUE(p.Processar());
  EXPECT_EQ(Linhas(), 1);
}

TEST_P(ProcessoTeste, ObrigatorioAusenteParaAntesDeTudo) {
  TnDPTesteGravacao& p = Processo();
  try {
    p.Processar();
    ADD_FAILURE() << "EnParam esperado";
  } catch (const EnParam& e) {
    EXPECT_EQ(e.Alias(), "pCodigo");
    EXPECT_STREQ(e.what(), "O campo Código é obrigatório");
  }
  EXPECT_THAT(diario_, ElementsAre("criar"));
  EXPECT_EQ(Linhas(), 0);
}

TEST_P(ProcessoTeste, PerguntaNoExecutarRespondidaPeloRoteiro) {
  struct Caso {
    std::string resposta;
    bool concluido;
    std::int64_t linhas;
  };
  int codigo = 0;
  for (const Caso& c : {Caso{"Não", false, 0}, Caso{"Sim", true, 1}}) {
    TnEscopoRoteiro roteiro(Contexto(), {c.resposta});
    TnDPTesteGravacao& p = Processo();
    p.Params().SetParamControlValues("pCodigo=" + std::to_string(++codigo) + "\npPerguntar=Sim");
    EXPECT_EQ(p.Processar(), c.concluido) << c.resposta;  // declined: a silent cancel
    EXPECT_EQ(Linhas(), c.linhas) << c.resposta;
    ASSERT_EQ(roteiro->Perguntas().size(), 1u);
    EXPECT_EQ(roteiro->Perguntas()[0].texto, "Confirma a gravação?");
  }
}

TEST_P(ProcessoTeste, PerguntaSemRespostaParaSemGravar) {
  TnEscopoRoteiro roteiro(Contexto());  // no answer scripted
  TnDPTesteGravacao& p = Processo();
  p.Params().SetParamControlValues("pCodigo=3\npPerguntar=1");
  EXPECT_THROW(p.Processar(), EnPerguntaSemResposta);
  EXPECT_EQ(Linhas(), 0);
}

TEST_P(ProcessoTeste, SubProcessoPorNomeDevolveResultadosENaoFicaAberto) {
  TnControleMensagem arvoreDoChamador;
  {
    TnSubProcesso sub("tndpTESTEgravacao");  // class names without regard to case
    sub->SetMsgTreeLista(&arvoreDoChamador);
    sub->SetControlValues("pCodigo", "10");
    sub->Param("pNome").SetAsString("Filho");
    ASSERT_TRUE(sub->Processar());
    EXPECT_TRUE(sub->Resultado("pExecucaoComSucesso").ComoBoolean());
    EXPECT_EQ(sub->Resultado("pQtdRegistrosAlterados").ComoInteger(), 1);
  }
  EXPECT_THAT(InstanciasAbertas(), IsEmpty());
  EXPECT_THAT(arvoreDoChamador.EmTexto(), HasSubstr("Gravado Filho"));

  // Freed also when it fails.
  EXPECT_THROW(
      {
        TnSubProcesso sub("TnDPTesteGravacao");
        sub->Params().SetParamControlValues("pCodigo=11\npFalhar=1");
        sub->Processar();
      },
      std::runtime_error);
  EXPECT_THAT(InstanciasAbertas(), IsEmpty());
  EXPECT_EQ(Linhas(), 1);
  EXPECT_THROW(TnSubProcesso("TnNaoRegistrado"), ERegistroClasse);
}

TAVIREL_NOS_DOIS_MOTORES(ProcessoTeste);

// A module that is not a process cannot be driven as one.
class TnDMNaoProcesso : public TnDM {};

TEST(SubProcesso, ClasseQueNaoEhProcessoRecusada) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnMetaClasseDe<TnDMNaoProcesso> meta("TnDMNaoProcesso");
  nRegisterClass(meta);
  EXPECT_THROW(TnSubProcesso("TnDMNaoProcesso"), std::invalid_argument);
  EXPECT_THAT(InstanciasAbertas(), IsEmpty());
  nUnRegisterClass(meta);
}

TEST(Processo, SemConexaoExecutaSemTransacaoELegendaDaAcao) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnDMPowerParam p;
  EXPECT_EQ(p.CaptionExecutar(), "Executar");
  p.SetCaptionExecutar("Salvar");
  EXPECT_EQ(p.CaptionExecutar(), "Salvar");
  EXPECT_TRUE(p.Processar());
}

// What a host sees through the framework's process interface: the items a
// person fills (headings and hidden items out, an item's heading as its
// group) and the run's caption.
TEST(Processo, OPainelEALegendaPelaInterfaceDoFramework) {
  TnContextoHost contexto;
  TnEscopoContexto escopo(contexto);
  TnDMPowerParam p;
  p.Params().AddItem("pCodigo", "Código", {TnTipoCampo::Integer}).SetRequired(true);
  p.Params().AddSeparador("Opções");
  p.Params().AddItem("pNome", "Nome", {TnTipoCampo::String, 40});
  p.Params().AddItem("pInterno", "Interno", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  p.SetResultado("pQtd", 1);
  p.SetCaptionExecutar("Gerar");

  const ITnProcessoExecutavel& processo = p;
  std::vector<std::string> itens;
  for (const TnDescricaoParam& d : processo.DescreverPainel())
    itens.push_back(d.alias + " " + d.controle + " [" + d.grupo + "]" + (d.required ? " *" : ""));
  EXPECT_THAT(itens, ElementsAre("pCodigo edit [] *", "pNome edit [Opções]"));
  EXPECT_EQ(processo.CaptionExecutar(), "Gerar");
}

}  // namespace
}  // namespace nDMPowerParam_U_test
}  // namespace report
