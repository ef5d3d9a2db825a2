#include "nSelecaoPeriodo_U.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {
namespace nSelecaoPeriodo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Company 1: head office and payroll configuration; 2: only its EMPRESA
// row; 3: a branch but no head office.
class SelecaoPeriodoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    auto dic = TnDicionario::Instancia();
    for (const char* t : {"EMPRESA", "ESTAB", "CFGEMPRESARUV", "PERIODOCALCULO"})
      ExecutarSQLDireto(SQLCriarTabela(dic->PegarTabela(t), GetParam()));
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Tres')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (3, 2, 'Filial')",
             "INSERT INTO CFGEMPRESARUV (CODIGOEMPRESA, CODIGOPERCALCULO) VALUES (1, 1)",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 1, 1, '2025-03-01', '2025-03-01', '2025-03-31', "
             "'2025-04-05', '2025-04-05')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 2, 1, '2025-04-01', '2025-04-01', '2025-04-30', "
             "'2025-05-05', '2025-05-05')",
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
             "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (2, 5, 1, '2025-03-01', '2025-03-01', '2025-03-31', "
             "'2025-04-05', '2025-04-05')",
         })
      ExecutarSQLDireto(sql);
  }
  int PeriodoAtual(int empresa) {
    return PegarValorCampo("CFGEMPRESARUV", "CODIGOPERCALCULO", "CODIGOEMPRESA = :E", {{"E", empresa}}).ComoInteger();
  }
};

TEST_P(SelecaoPeriodoTeste, ConfiguracaoGeralPedeEmpresaEMatriz) {
  const std::pair<int, bool> casos[] = {{1, true}, {2, false}, {3, false}, {0, false}, {9, false}};
  for (auto [empresa, esperado] : casos) EXPECT_EQ(EmpresaConfiguradaGerenciador(empresa), esperado) << empresa;
}

TEST_P(SelecaoPeriodoTeste, SelecionarPerCalculoGuardaSoUmPeriodoDaEmpresa) {
  SelecionarPerCalculo(1, 2);
  EXPECT_EQ(PeriodoAtual(1), 2);
  SelecionarPerCalculo(1, 5);  // another company's period
  EXPECT_EQ(PeriodoAtual(1), 2);
  SelecionarPerCalculo(2, 5);  // no payroll configuration: nothing to record
  EXPECT_FALSE(PegarTemRegistro("CFGEMPRESARUV", "CODIGOEMPRESA", "CODIGOEMPRESA = 2"));
  // Inside an enclosing transaction it is undone with it.
  Conexao().StartTransaction(1);
  SelecionarPerCalculo(1, 1);
  Conexao().RollBack(1);
  EXPECT_EQ(PeriodoAtual(1), 2);
}

// The notification query process: records the parameters it ran with.
std::map<std::string, std::string>* gParametrosConsulta = nullptr;
bool gConsultaFalha = false;

class TstConsultaNotificacao : public TnDM, public ITnProcessoExecutavel {
 public:
  void DefinirParametro(std::string_view alias, std::string_view texto) override {
    parametros_[std::string(alias)] = std::string(texto);
  }
  bool ExecutarProcesso() override {
    if (gConsultaFalha) throw std::runtime_error("falhou a consulta");
    if (gParametrosConsulta) *gParametrosConsulta = parametros_;
    return true;
  }
  std::string DescreverParametros() const override { return {}; }

 private:
  std::map<std::string, std::string> parametros_;
};
const TnMetaClasseDe<TstConsultaNotificacao> kMetaConsulta(kClasseConsultaNotificacao);

class NotificacaoSelecao : public ::testing::Test {
 protected:
  NotificacaoSelecao() : escopo_(contexto_) { gParametrosConsulta = &parametros_; }
  ~NotificacaoSelecao() override {
    gParametrosConsulta = nullptr;
    gConsultaFalha = false;
    if (nFindClass(kClasseConsultaNotificacao)) nUnRegisterClass(kMetaConsulta);
  }
  TnContextoHost contexto_;
  TnEscopoContexto escopo_;
  std::map<std::string, std::string> parametros_;
};

TEST_F(NotificacaoSelecao, SemAvisosOuSemOProcessoNadaRoda) {
  EXPECT_FALSE(nUtilNotificacaoRuv().VerificarNotificacoes(1));
  EXPECT_FALSE(ConsultarNotificacoesSelecao(1));
  nUtilNotificacaoRuv().AdicionarVerificador([](int empresa) { return empresa == 1; });
  EXPECT_TRUE(nUtilNotificacaoRuv().VerificarNotificacoes(1));
  EXPECT_FALSE(nUtilNotificacaoRuv().VerificarNotificacoes(2));
  EXPECT_FALSE(ConsultarNotificacoesSelecao(1));  // the process is not registered here
  EXPECT_TRUE(parametros_.empty());
}

TEST_F(NotificacaoSelecao, ComAvisosRodaAConsultaDeHojeELibera) {
  nRegisterClass(kMetaConsulta);
  nUtilNotificacaoRuv().AdicionarVerificador([](int) { return true; });
  EXPECT_TRUE(ConsultarNotificacoesSelecao(4));
  const std::string hoje = TnData::Hoje().ParaTextoBR();
  EXPECT_EQ(parametros_, (std::map<std::string, std::string>{
                             {"pCodigoEmpresa", "4"}, {"pDataInicial", hoje}, {"pDataFinal", hoje}, {"pEmpresas", "4"}}));
  EXPECT_TRUE(InstanciasAbertas().empty());

  gConsultaFalha = true;  // freed on failure too
  EXPECT_THROW(ConsultarNotificacoesSelecao(4), std::runtime_error);
  EXPECT_TRUE(InstanciasAbertas().empty());
}

TAVIREL_NOS_DOIS_MOTORES(SelecaoPeriodoTeste);

}  // namespace
}  // namespace nSelecaoPeriodo_U_test
}  // namespace payroll
