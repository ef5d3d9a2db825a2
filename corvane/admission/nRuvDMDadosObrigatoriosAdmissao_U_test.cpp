#include "nRuvDMDadosObrigatoriosAdmissao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nAdmissaoTeste_U.h"
#include "nRuvDMDadosNaoObrigatoriosAdmissao_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "nRuvPassoWizardAdmissao_U.h"
#include "nRuvPersistirDadosAdmissao_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {
namespace nRuvDMDadosObrigatoriosAdmissao_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

constexpr int kContrato = 97;
constexpr const char* kCPF = "529.982.247-25";

// The first page as the wizard's "Dados Iniciais" leaves it: the staged
// admission in the controller and the first step's shared values.
class TnPaginaInicialTeste : public TnDM, public report::IWizardItem {
 public:
  void SetWizardControl(report::IWizardControl* controle) override { controle_ = controle; }
  void Show() override {}
  void Hide() override {
    TnruvOControleAdmissao& c = ControleAdmissao();
    c.codigoEmpresa = 1;
    c.codigoFuncContr = kContrato;
    c.cpfFunc = kCPF;
    c.dataAdm = Data("01/04/2026");
    c.categESocial = 101;
    const std::pair<const char*, const char*> valores[] = {
        {"REGISTROINFORM", "0"}, {"UTILCONTABILIZA", "0"}, {"CPFFUNC", kCPF},        {"TIPOCONTR", "01"},
        {"GUTILFUNCAO", "0"},    {"SINDDESCONTAMES", "1"}, {"GUTILCALCPROF", "0"},  {"CODIGOUSUARIO", "0"},
        {"DATAADM", "01/04/2026"}, {"CATEGESOCIAL", "101"}, {"GUTILREFEICAO", "0"}, {"GUTILVALETRANSP", "1"},
        {"BOLSISTA", "0"}};
    for (const auto& [chave, valor] : valores) controle_->SetValor(chave, valor);
  }

 private:
  report::IWizardControl* controle_ = nullptr;
};

class TnWizardAdmissaoTeste : public report::TnDMPowerParamWizard {
 public:
  void CriarListaDM() override {
    TnDMPowerParamWizard::CriarListaDM();
    AddDM("TnPaginaInicialTeste", "Dados Iniciais");
    AddDM("TnRuvDMDadosObrigatoriosAdmissao", "Dados Obrigatórios");
    AddDM("TnRuvDMDadosNaoObrigatoriosAdmissao", "Dados Não Obrigatórios");
  }
};

class DadosObrigatoriosAdmissaoTeste : public teste::TnAdmissaoTeste {
 protected:
  void SetUp() override {
    TnAdmissaoTeste::SetUp();
    if (IsSkipped()) return;
    for (const TnMetaClasse* m : Metas()) nRegisterClass(*m);
  }
  void TearDown() override {
    for (const TnMetaClasse* m : Metas())
      if (nFindClass(m->Nome())) nUnRegisterClass(*m);
    TnAdmissaoTeste::TearDown();
  }
  std::vector<const TnMetaClasse*> Metas() const { return {&metaWizard_, &metaInicial_}; }
  // The staged admission, everything the required step asks filled in.
  void EncenarCompleta(TnColunasAdmissao obrigatorios = {}) {
    TnColunasAdmissao dob = {{"PISFUNC", TnValor("120.54786.58.8")}, {"RECEBEADTO", TnValor(1)},
                             {"PERCADTO", TnValor(40.0)},            {"TEMPOPARCIAL", TnValor(0)},
                             {"CODIGOESTAB", TnValor(1)},            {"CLASSIFORGAN", TnValor("1")}};
    CompletarObrigatoriosDemonstracao(dob);
    for (const auto& [c, v] : obrigatorios) dob[c] = v;
    Encenar(kContrato, TnValor(0), dob, "", kCPF);
  }
  TnWizardAdmissaoTeste& Wizard() { return Abrir<TnWizardAdmissaoTeste>("TnWizardAdmissaoTeste"); }
  std::string Coluna(const char* tabela, const char* coluna) {
    auto ds = ExecutarSQL(std::string("SELECT ") + coluna + " FROM " + tabela +
                          " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(kContrato));
    if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return "(nulo)";
    return ds->Fields(0).ComoString();
  }

  TnMetaClasseDe<TnWizardAdmissaoTeste> metaWizard_{"TnWizardAdmissaoTeste"};
  TnMetaClasseDe<TnPaginaInicialTeste> metaInicial_{"TnPaginaInicialTeste"};
};

// Nothing staged and nothing loaded: the message, no row.
TEST_P(DadosObrigatoriosAdmissaoTeste, SemDadosIniciaisMostraMensagem) {
  auto& roteiro = Responder();
  auto& dm = Abrir<TnRuvDMDadosObrigatoriosAdmissao>("TnRuvDMDadosObrigatoriosAdmissao");
  dm.Show();
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgSelecionarDadosIniciais);
  EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
  // Integrated: nothing at all, whatever the staged contract.
  ControleAdmissao().codigoFuncContr = kContrato;
  ControleAdmissao().integrado = true;
  dm.Show();
  EXPECT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_FALSE(dm.nClientDataSet().EmEdicao());
}

// A PIS typed as eleven digits is shown in its mask and tested without it.
TEST_P(DadosObrigatoriosAdmissaoTeste, PISFormatadoETestado) {
  EncenarCompleta();
  ControleAdmissao().codigoEmpresa = 1;
  ControleAdmissao().codigoFuncContr = kContrato;
  auto& dm = Abrir<TnRuvDMDadosObrigatoriosAdmissao>("TnRuvDMDadosObrigatoriosAdmissao");
  dm.Show();
  ASSERT_TRUE(dm.nClientDataSet().EmEdicao());
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "PISFUNC", "12054786588"); }), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("PISFUNC").ComoString(), "120.54786.58.8");
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "PISFUNC", "12054786585"); }), "Número do PIS inválido!");
  dm.Cancelar();
}

// The wizard's walk: the first page's values reach the required row, which
// hands the state, nationality, sex and FGTS option on to the optional row
// and the shared values; finishing writes the admission.
TEST_P(DadosObrigatoriosAdmissaoTeste, PassosDoAssistenteConcluemAAdmissao) {
  EncenarCompleta({{"SIGLAESTADO", TnValor("SP")}, {"NACIONALIDADE", TnValor(10)}, {"SEXO", TnValor(2)}});
  auto& roteiro = Responder({"Sim"});
  TnWizardAdmissaoTeste& w = Wizard();
  w.Start();
  w.Next();
  auto& obrigatorios = dynamic_cast<TnRuvDMDadosObrigatoriosAdmissao&>(w.DMPasso(1));
  const TnClientDataSet& ds = obrigatorios.nClientDataSet();
  ASSERT_TRUE(ds.EmEdicao());
  EXPECT_EQ(ds.FieldByName("CPFFUNC").ComoString(), "52998224725");
  EXPECT_EQ(ds.FieldByName("DATAADM").ComoData(), Data("01/04/2026"));
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL").ComoInteger(), 101);
  w.Next();
  EXPECT_EQ(w.GetValor("SIGLAESTADO"), "SP");
  EXPECT_EQ(w.GetValor("ESTADOBRASIL"), "1");
  EXPECT_EQ(w.GetValor("SEXO"), "2");
  EXPECT_EQ(Coluna("DADOSNAOOBRIGATORIOSADMISSAO", "SIGLAESTADO"), "SP");
  EXPECT_EQ(Coluna("DADOSNAOOBRIGATORIOSADMISSAO", "ESTADOBRASIL"), "1");
  EXPECT_EQ(Coluna("DADOSNAOOBRIGATORIOSADMISSAO", "SEXO"), "2");
  EXPECT_EQ(Coluna("DADOSOBRIGATORIOSADMISSAO", "CPFFUNC"), "52998224725");
  auto& naoObrigatorios = dynamic_cast<TnRuvDMDadosNaoObrigatoriosAdmissao&>(w.DMPasso(2));
  EXPECT_EQ(naoObrigatorios.nClientDataSet().FieldByName("GUTILVALETRANSP").ComoInteger(), 1);
  EXPECT_EQ(Erro([&] { ASSERT_TRUE(w.Finish()); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaPersistirAdmissao);
  EXPECT_TRUE(ControleAdmissao().integrado);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 97"), 1);
  EXPECT_EQ(Um("SELECT COUNT(*) FROM DADOSNAOOBRIGATORIOSADMISSAO WHERE CODIGOEMPRESA = 1"), 0);
}

// An empty state sets the shared values empty and writes neither the state
// nor ESTADOBRASIL into the optional row.
TEST_P(DadosObrigatoriosAdmissaoTeste, EstadoVazioNaoEntraNaAtualizacao) {
  EncenarCompleta();
  ExecutarSQLDireto("UPDATE DADOSNAOOBRIGATORIOSADMISSAO SET SIGLAESTADO = 'RJ', ESTADOBRASIL = 1 WHERE CODIGOEMPRESA = 1");
  TnWizardAdmissaoTeste& w = Wizard();
  w.Start();
  w.Next();
  auto& obrigatorios = dynamic_cast<TnRuvDMDadosObrigatoriosAdmissao&>(w.DMPasso(1));
  obrigatorios.nClientDataSet().FieldByName("SIGLAESTADO").Clear();
  // The hand-on comes before the save, which the missing state refuses.
  EXPECT_NE(Erro([&] { obrigatorios.Hide(); }), "");
  EXPECT_EQ(w.GetValor("SIGLAESTADO"), "");
  EXPECT_EQ(w.GetValor("ESTADOBRASIL"), "");
  EXPECT_EQ(Coluna("DADOSNAOOBRIGATORIOSADMISSAO", "SIGLAESTADO"), "RJ");
  EXPECT_EQ(Coluna("DADOSNAOOBRIGATORIOSADMISSAO", "NACIONALIDADE"), "10");
  obrigatorios.Cancelar();
}

// The portal import's instance ("Kiv") saves what the wizard's would refuse
// or ask about: the PIS is laid into its mask but not tested, the step's
// checker does not run (insalubrity 30 asks nothing).
TEST_P(DadosObrigatoriosAdmissaoTeste, InstanciaKivSemChecagens) {
  EncenarCompleta();
  ControleAdmissao().codigoEmpresa = 1;
  ControleAdmissao().codigoFuncContr = kContrato;
  auto& roteiro = Responder();
  auto& dm = dynamic_cast<TnRuvDMDadosObrigatoriosAdmissao&>(
      InstanciasDM(Contexto()).CriarDM("TnRuvDMDadosObrigatoriosAdmissao", nullptr, kSufixoPassoAdmissaoKiv));
  ASSERT_TRUE(ChecagensDesligadasPassoAdmissao(dm));
  dm.Show();
  ASSERT_TRUE(dm.nClientDataSet().EmEdicao());
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "PISFUNC", "12054786585"); }), "");
  DigitarCampo(dm, "PERCINSALUB", "30");
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Coluna("DADOSOBRIGATORIOSADMISSAO", "PISFUNC"), "120.54786.58.5");
  auto& doAssistente = Abrir<TnRuvDMDadosObrigatoriosAdmissao>("TnRuvDMDadosObrigatoriosAdmissao");
  EXPECT_FALSE(ChecagensDesligadasPassoAdmissao(doAssistente));
}

TAVIREL_NOS_DOIS_MOTORES(DadosObrigatoriosAdmissaoTeste);

}  // namespace
}  // namespace nRuvDMDadosObrigatoriosAdmissao_U_test
}  // namespace corvane
