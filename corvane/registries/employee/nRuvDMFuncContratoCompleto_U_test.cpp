#include "nRuvDMFuncContratoCompleto_U.h"

#include "nRuvDMFuncPessoa_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncContratoCompleto_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo company and its four contracts.
class RuvDMFuncContratoCompletoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMFuncContratoCompleto& Completo() {
    return Abrir<TnRuvDMFuncContratoCompleto>(kClasseFuncContratoCompleto);
  }
  // The contract tab of the person, as the retification screen makes it.
  static TnRuvDMFuncContratoCompleto& NaRetificacao(TnRuvDMFuncPessoa& pessoas) {
    pessoas.AddInfoDetalhe({.classe = kClasseFuncContratoCompleto,
                            .camposMestre = "CODIGOFUNCPESSOA",
                            .camposDetalhe = "CODIGOFUNCPESSOA",
                            .nome = std::string(kClasseFuncContratoCompleto) + kSufixoRetificacao,
                            .titulo = "Dados Contratuais"});
    return dynamic_cast<TnRuvDMFuncContratoCompleto&>(pessoas.CriarDetalhe(kClasseFuncContratoCompleto));
  }
  static TnParesCampo Novo(const char* admissao, TnParesCampo mais = {}) {
    TnParesCampo campos{{"CODIGOFUNCPESSOA", "1"}, {"CODIGOTIPOCONTR", "1"},     {"DATAADM", admissao},
                        {"DIACONTREXP", "45"},     {"DIAPRORROGCONTREXP", "45"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
};

TEST_P(RuvDMFuncContratoCompletoTeste, CamposDistribuidosPelasPaginasNaOrdem) {
  auto& dm = Completo();
  struct Caso {
    const char* campo;
    const char* pagina;
  };
  for (const Caso& c : {Caso{"CODIGOTIPOCONTR", "Geral"}, Caso{"PERFILVESPINO", "Geral"},
                        Caso{"CATEGORIG", "Informação de Dirigente Sindical"},
                        Caso{"CNPJCEDNT", "Informação de Trabalhadores Cedidos"},
                        Caso{"CODIGOSUPERVISORESTAGIO", "Informação Sobre Estágio"},
                        Caso{"TIPOINSCRSEFIP", "GPS Individual"}, Caso{"CNPJPRAT", "eSocial"},
                        // Shown, of no group.
                        Caso{"MATRICULAESOCIAL", "Outros"}, Caso{"VARIACAOIMPOSTO", "Outros"},
                        Caso{"VARIACAOIMPOSTO13", "Outros"},
                        // Hidden and of no group: no page.
                        Caso{"STATUSSINCKIV", ""}, Caso{"CODIGOFUNCCONTR", ""}})
    EXPECT_EQ(dm.GetDefinicao(c.campo).NomePage(), c.pagina) << c.campo;
  // The codes are the master's; the calculation order only for internal use.
  for (const char* campo : {"CODIGOFUNCCONTR", "CODIGOFUNCPESSOA", "ORDEMCALCULO"})
    EXPECT_FALSE(dm.nClientDataSet().FieldByName(campo).Visible) << campo;
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("CODIGOFUNCPESSOA").ReadOnly);
  for (const char* acao : {"actDataSetInsert", "actDataSetDelete"})
    EXPECT_FALSE(dm.ActionsDataSet().FindAction(acao)->Enabled()) << acao;
  // Neither the retification switch of the registry.
  EXPECT_EQ(dm.ActionsDataSet().FindAction("RetificarFuncNormal"), nullptr);
}

TEST_P(RuvDMFuncContratoCompletoTeste, NovoContratoGanhaOPrimeiroPeriodoAquisitivo) {
  Esvaziar({"PERIODOAQUIS"});
  auto& dm = Completo();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Novo("29/02/2024"));
              dm.Gravar();
            }),
            "");
  const std::string codigo = dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoString();
  // One year less a day; the leap day's anniversary is 1 March.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, ORIGEMDADO FROM PERIODOAQUIS"),
            codigo + ",29/02/2024,28/02/2025,1,1;");
  // Without a master the new contract is an inclusion, its change a retification.
  const std::string linha = "SELECT TIPOALTERACAOESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + codigo;
  EXPECT_EQ(Linhas(linha), "1;");
  AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", codigo}}, {{"DIACONTREXP", "40"}});
  EXPECT_EQ(Linhas(linha), "4;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOAQUIS"), "1;");
}

TEST_P(RuvDMFuncContratoCompletoTeste, MatriculaEmUsoPassaAProximaLivre) {
  const int proximo = std::stoi(Linhas("SELECT MAX(CODIGOFUNCCONTR) + 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1"));
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = 'A' || CAST(CODIGOFUNCCONTR AS VARCHAR(10)) "
                    "WHERE CODIGOEMPRESA = 1");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = :M WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1",
                    {{"M", std::to_string(proximo)}});
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = '0041' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  auto& dm = Completo();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), proximo);
  // The code is taken; "A..." are no numbers, "0041" is 41.
  const int esperado = std::max(proximo, 41) + 1;
  EXPECT_EQ(dm.nClientDataSet().FieldByName("MATRICULAESOCIAL").ComoString(), std::to_string(esperado));
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoCompletoTeste, AlteracaoDoMestreERetificacaoECancelarDesfazOMestre) {
  auto& pessoas = Abrir<TnRuvDMFuncPessoa>("TnRuvDMFuncPessoa");
  auto& contrato = NaRetificacao(pessoas);
  TnClientDataSet& mestre = pessoas.nClientDataSet();
  TnClientDataSet& ds = contrato.nClientDataSet();
  // The master changes its person: the contract's change is a retification.
  mestre.Edit();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("TIPOALTERACAOESOCIAL").ComoInteger(), kTipoAlteracaoRetificacaoCadastral);
  ds.Cancel();
  // Cancelling the contract cancels what the master had pending.
  EXPECT_EQ(mestre.State(), TnDataSetState::dsBrowse);
}

// The contract tab of the retification screen offers no eSocial operation;
// the complete contract shown on its own does.
TEST_P(RuvDMFuncContratoCompletoTeste, AcaoESocialOcultaNaRetificacao) {
  auto temAcao = [](TnDMClientDataSet& dm) {
    for (const TnAction* a : AcoesDoModulo(dm))
      if (a->Nome() == std::string("act") + kAcaoGerarTransacaoContrato) return true;
    return false;
  };
  EXPECT_TRUE(temAcao(Completo()));
  auto& contrato = NaRetificacao(Abrir<TnRuvDMFuncPessoa>("TnRuvDMFuncPessoa"));
  EXPECT_FALSE(temAcao(contrato));
  EXPECT_THROW(ExecutarAcaoModulo(contrato, kAcaoGerarTransacaoContrato), EAcaoModuloDesconhecida);
}

TEST_P(RuvDMFuncContratoCompletoTeste, AcaoDeDetalheSemItemDeMenu) {
  TnActionList lista;
  nFindClass("TnRuvDMFuncContratoCompleto")->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* a = lista.FindAction("actTnRuvDMFuncContratoCompleto");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(a->Caption(), "Dados Contratuais");
  EXPECT_EQ(a->Ordem(), 140);
  EXPECT_TRUE(a->SemMenu());
  EXPECT_EQ(a->HashDireito(), GetHashComp("actTnRuvDMFuncContratoRetificacao"));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoCompletoTeste);

}  // namespace nRuvDMFuncContratoCompleto_U_test
}  // namespace corvane
