#include "nRuvUtilPeriodoCalculoParcelamento_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nRuvUtilPeriodoCalculoParcelamento_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company's monthly period 2 (04/2025, paid 07/05/2025).
class ParcelamentoPeriodoTeste : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    for (const char* t : {"PERIODOCALCULOPARC", "PERIODOCALCULOPARCEVENTO", "PERIODOCALCULOPARCFUNCEVENTO"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + t);
  }
  void Parcela(const char* dia, const char* gerarSaldo) {
    ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULOPARC (CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO, GERARSALDO) VALUES (1, 2, :D, :G)",
        {{"D", *TnData::LerISO(dia)}, {"G", gerarSaldo}});
  }
  void Evento(const char* dia, int evento, int contrato = 0) {
    if (contrato == 0)
      ExecutarSQLDireto(
          "INSERT INTO PERIODOCALCULOPARCEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO, CODIGOEVENTO) "
          "VALUES (1, 2, :D, :E)",
          {{"D", *TnData::LerISO(dia)}, {"E", evento}});
    else
      ExecutarSQLDireto(
          "INSERT INTO PERIODOCALCULOPARCFUNCEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, DATAPGTO, CODIGOFUNCCONTR, "
          "CODIGOEVENTO) VALUES (1, 2, :D, :F, :E)",
          {{"D", *TnData::LerISO(dia)}, {"F", contrato}, {"E", evento}});
  }
  std::string Falta() { return RuvUtilPeriodoCalculoParcelamento().ValidarParcelamentoPeriodoCalculo(1, 2); }
};

TEST_P(ParcelamentoPeriodoTeste, OQueFaltaNaConfiguracao) {
  auto& util = RuvUtilPeriodoCalculoParcelamento();
  EXPECT_FALSE(util.PossuiParcelas(1, 2));
  EXPECT_EQ(Falta(), "Informe as parcelas.");

  Parcela("2025-05-07", "0");
  Parcela("2025-05-20", "0");
  EXPECT_TRUE(util.PossuiParcelas(1, 2));
  EXPECT_FALSE(util.PossuiParcelas(1, 1));
  EXPECT_EQ(Falta(),
            "Informe a parcela que irá gerar o saldo. Informe os eventos da parcela de 07/05/2025. "
            "Informe os eventos da parcela de 20/05/2025.");

  ExecutarSQLDireto("UPDATE PERIODOCALCULOPARC SET GERARSALDO = '1' WHERE DATAPGTO = '2025-05-20'");
  EXPECT_EQ(Falta(), "Informe os eventos da parcela de 07/05/2025.");
  Evento("2025-05-07", 1, 10);  // an item for one employee is enough
  EXPECT_EQ(Falta(), "");
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULOPARCFUNCEVENTO");
  Evento("2025-05-07", 1);
  EXPECT_EQ(Falta(), "");

  ExecutarSQLDireto("UPDATE PERIODOCALCULOPARC SET GERARSALDO = '1'");
  EXPECT_EQ(Falta(), "Apenas uma parcela pode gerar o saldo.");
}

TEST_P(ParcelamentoPeriodoTeste, UmPorContextoComSeusObservadores) {
  int avisos = 0;
  RuvUtilPeriodoCalculoParcelamento().Observadores().Attach(this, [&] { ++avisos; });
  EXPECT_EQ(&RuvUtilPeriodoCalculoParcelamento(), &RuvUtilPeriodoCalculoParcelamento());
  RuvUtilPeriodoCalculoParcelamento().ConfiguracaoAlterada();
  EXPECT_EQ(avisos, 1);
  LiberarRuvUtilPeriodoCalculoParcelamento();
  RuvUtilPeriodoCalculoParcelamento().ConfiguracaoAlterada();  // a fresh object: nobody attached
  EXPECT_EQ(avisos, 1);
  EXPECT_EQ(RuvUtilPeriodoCalculoParcelamento().Observadores().Quantos(), 0u);
}

// A screen hands over its period and datasets and takes them back when it
// closes (any of the three); a save tells the observers.
TEST_P(ParcelamentoPeriodoTeste, DatasetsDaTelaAteElaFechar) {
  auto& util = RuvUtilPeriodoCalculoParcelamento();
  EXPECT_FALSE(util.EstaConfigurado());
  TnClientDataSet parcelas, eventos, funcEventos, outro;
  for (TnClientDataSet* fechado : {&parcelas, &eventos, &funcEventos}) {
    const unsigned versao = util.Versao();
    util.ConfigurarParcelamento(1, 2, &parcelas, &eventos, &funcEventos);
    EXPECT_GT(util.Versao(), versao);
    EXPECT_TRUE(util.EstaConfigurado());
    EXPECT_EQ(util.CodigoEmpresa(), 1);
    EXPECT_EQ(util.CodigoPerCalculo(), 2);
    util.Esquecer(&outro);  // another screen's dataset: kept
    EXPECT_EQ(util.Parcelas(), &parcelas);
    util.Esquecer(fechado);
    EXPECT_FALSE(util.EstaConfigurado());
    EXPECT_EQ(util.CodigoPerCalculo(), 0);
    EXPECT_EQ(util.Eventos(), nullptr);
    EXPECT_EQ(util.FuncEventos(), nullptr);
  }
  int avisos = 0;
  util.Observadores().Attach(this, [&] { ++avisos; });
  util.DoAfterPost();
  EXPECT_EQ(avisos, 1);
  util.Observadores().Detach(this);
}

TAVIREL_NOS_DOIS_MOTORES(ParcelamentoPeriodoTeste);

}  // namespace
}  // namespace nRuvUtilPeriodoCalculoParcelamento_U_test
}  // namespace payroll
