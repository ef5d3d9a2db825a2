#include "nRuvDMPeriodoCalculoParc_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvUtilPeriodoCalculoParcelamento_U.h"

namespace corvane {
namespace nRuvDMPeriodoCalculoParc_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;

namespace {

// The demo company's monthly period 2 (04/2025, paid 07/05/2025) is paid in
// two instalments: 07/05/2025, paying the monthly salary (item 1) for
// everybody, and 20/05/2025, which pays the balance. Period 1 (03/2025,
// paid 04/04/2025) has none.
class PeriodoCalculoParcTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }

  TnRuvDMPeriodoCalculo& Periodo(int codigo) {
    auto& dm = Abrir<TnRuvDMPeriodoCalculo>(kClasseMestrePeriodoCalculo);
    Responder();
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(codigo)}));
    return dm;
  }
  // The instalment page of the period screen.
  TnRuvDMPeriodoCalculoParc& Parcelas(TnRuvDMPeriodoCalculo& periodo) {
    return dynamic_cast<TnRuvDMPeriodoCalculoParc&>(periodo.CriarDetalhe(kClassePeriodoCalculoParcela));
  }
  static TnRuvUtilPeriodoCalculoParcelamento& Util() { return RuvUtilPeriodoCalculoParcelamento(); }
};

TEST_P(PeriodoCalculoParcTeste, DemoPagaOPeriodo2EmDuasParcelas) {
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, POSSUIPARCELAMENTO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 "
                   "AND CODIGOPERCALCULO IN (1, 2) ORDER BY 1"),
            "1,0;2,1;");
  EXPECT_EQ(Linhas("SELECT EXTRACT(DAY FROM DATAPGTO), EXTRACT(MONTH FROM DATAPGTO), GERARSALDO FROM PERIODOCALCULOPARC "
                   "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 ORDER BY DATAPGTO"),
            "7,5,0;20,5,1;");
  EXPECT_EQ(Util().ValidarParcelamentoPeriodoCalculo(1, 2), "");

  // The period screen offers the page for period 2, not for period 1.
  auto& periodo = Periodo(2);
  TnInfoDetalhe pagina;
  for (const TnInfoDetalhe& info : periodo.InfoDetalhes())
    if (info.classe == kClassePeriodoCalculoParcela) pagina = info;
  EXPECT_EQ(pagina.titulo, kTituloParcelamento);
  EXPECT_TRUE(periodo.DetalheVisivel(pagina));
  ASSERT_TRUE(periodo.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(1)}));
  EXPECT_FALSE(periodo.DetalheVisivel(pagina));
}

// The instalment dates must fall in the month of the period's payment date
// (05/2025).
TEST_P(PeriodoCalculoParcTeste, DataDaParcelaNoMesDoPagamentoDoPeriodo) {
  Esvaziar({"PERIODOCALCULOPARCEVENTO", "PERIODOCALCULOPARCFUNCEVENTO", "PERIODOCALCULOPARC"});
  auto& parcelas = Parcelas(Periodo(2));
  const std::string fora = std::string("DATAPGTO: ") + kMsgDataParcelaForaDoMes;
  struct Caso {
    const char* data;
    std::string erro;
  };
  for (const Caso& c : {Caso{"01/05/2025", ""}, Caso{"31/05/2025", ""}, Caso{"07/06/2025", fora},
                        Caso{"30/04/2025", fora}, Caso{"07/05/2024", fora}}) {
    EXPECT_EQ(Erro(parcelas,
                   [&] {
                     Digitar(parcelas, {{"DATAPGTO", c.data}, {"GERARSALDO", "0"}});
                     parcelas.Gravar();
                   }),
              c.erro)
        << c.data;
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULO, EXTRACT(DAY FROM DATAPGTO) FROM PERIODOCALCULOPARC "
                   "ORDER BY DATAPGTO"),
            "1,2,1;1,2,31;");
}

// Opened from its own action there is no period to compare with: any date
// passes; a wrong value of "Gerar Saldo" is still refused.
TEST_P(PeriodoCalculoParcTeste, SemOPeriodoQualquerDataPassa) {
  Selecionar(1, 2, "01/04/2025", "30/04/2025");
  auto& parcelas = Abrir<TnRuvDMPeriodoCalculoParc>(kClassePeriodoCalculoParcela);
  ASSERT_EQ(parcelas.DmMaster(), nullptr);
  EXPECT_EQ(Erro(parcelas,
                 [&] {
                   Digitar(parcelas, {{"CODIGOEMPRESA", "1"}, {"CODIGOPERCALCULO", "2"}, {"DATAPGTO", "10/08/2025"}});
                   parcelas.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULOPARC WHERE CODIGOPERCALCULO = 2 AND DATAPGTO = '2025-08-10'"),
            "1;");
  EXPECT_NE(Erro(parcelas,
                 [&] {
                   Digitar(parcelas, {{"CODIGOEMPRESA", "1"}, {"CODIGOPERCALCULO", "2"}, {"DATAPGTO", "11/08/2025"},
                                      {"GERARSALDO", "7"}});
                   parcelas.Gravar();
                 }),
            "");
}

// The controller is configured when the screen is built and for each
// period shown, not on every row of the same period.
TEST_P(PeriodoCalculoParcTeste, ControladorUmaVezPorEmpresaEPeriodo) {
  auto& periodo = Periodo(2);
  auto& parcelas = Parcelas(periodo);
  ASSERT_NE(parcelas.DetalheEventos(), nullptr);
  ASSERT_NE(parcelas.DetalheFuncEventos(), nullptr);
  EXPECT_TRUE(Util().EstaConfigurado());
  EXPECT_EQ(Util().CodigoEmpresa(), 1);
  EXPECT_EQ(Util().CodigoPerCalculo(), 2);
  EXPECT_EQ(Util().Parcelas(), &parcelas.nClientDataSet());
  EXPECT_EQ(Util().Eventos(), &parcelas.DetalheEventos()->nClientDataSet());
  EXPECT_EQ(Util().FuncEventos(), &parcelas.DetalheFuncEventos()->nClientDataSet());
  EXPECT_FALSE(parcelas.PrecisaConfigurarParcelamento());

  const unsigned versao = Util().Versao();
  TnClientDataSet& ds = parcelas.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 2);
  ds.Last();
  ds.First();
  EXPECT_EQ(Util().Versao(), versao);

  // Another period shown: configured again for it, and back.
  ASSERT_TRUE(periodo.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(1)}));
  EXPECT_EQ(Util().CodigoPerCalculo(), 1);
  EXPECT_GT(Util().Versao(), versao);
  ASSERT_TRUE(periodo.nClientDataSet().Locate("CODIGOPERCALCULO", {TnValor(2)}));
  EXPECT_EQ(Util().CodigoPerCalculo(), 2);

  // Released, the next scroll finds it unconfigured and configures it.
  LiberarRuvUtilPeriodoCalculoParcelamento();
  EXPECT_TRUE(parcelas.PrecisaConfigurarParcelamento());
  parcelas.nClientDataSet().Last();
  EXPECT_TRUE(Util().EstaConfigurado());
  EXPECT_EQ(Util().Parcelas(), &parcelas.nClientDataSet());
}

// A screen closed takes its datasets back; a screen built for the same
// period configures the controller with its own.
TEST_P(PeriodoCalculoParcTeste, TelaFechadaNaoDeixaSeusDatasets) {
  Selecionar(1, 2, "01/04/2025", "30/04/2025");
  auto* primeira = &InstanciasDM(Contexto()).CriarDMNovo(kClassePeriodoCalculoParcela);
  EXPECT_EQ(Util().Parcelas(), &dynamic_cast<TnDMClientDataSet*>(primeira)->nClientDataSet());
  InstanciasDM(Contexto()).DestruirDM(primeira);
  EXPECT_FALSE(Util().EstaConfigurado());
  EXPECT_EQ(Util().Eventos(), nullptr);
  EXPECT_EQ(InstanciasDM(Contexto()).FindGlobalDataModule(kClassePeriodoCalculoParcEvento), nullptr);

  auto& segunda = Abrir<TnRuvDMPeriodoCalculoParc>(kClassePeriodoCalculoParcela);
  EXPECT_EQ(Util().Parcelas(), &segunda.nClientDataSet());
  EXPECT_EQ(Util().CodigoPerCalculo(), 2);
  // A screen without its item lists (headless) never configures it.
  auto& semTela = dynamic_cast<TnRuvDMPeriodoCalculoParc&>(
      InstanciasDM(Contexto()).PrepararDM(kClassePeriodoCalculoParcela, "_SemTela"));
  EXPECT_EQ(semTela.DetalheEventos(), nullptr);
  EXPECT_FALSE(semTela.PrecisaConfigurarParcelamento());
  EXPECT_EQ(Util().Parcelas(), &segunda.nClientDataSet());
}

// Saving an instalment refreshes the item lists open for the company and
// tells the controller; so does saving an item, and a refused save tells
// nobody.
TEST_P(PeriodoCalculoParcTeste, GravarAtualizaOsEventosEAvisaOControlador) {
  Selecionar(1, 2, "01/04/2025", "30/04/2025");
  auto& outraLista = dynamic_cast<TnDMClientDataSet&>(
      InstanciasDM(Contexto()).CriarDM(kClassePeriodoCalculoParcEvento, nullptr, "_Outra"));
  int avisos = 0;
  Util().Observadores().Attach(this, [&] { ++avisos; });
  Semear("PERIODOCALCULOPARCEVENTO",
         {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 2}, {"DATAPGTO", fw::teste::Data("20/05/2025")}, {"CODIGOEVENTO", 10}});
  EXPECT_FALSE(outraLista.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(10)}));

  auto& parcelas = Parcelas(Periodo(2));
  EXPECT_EQ(Erro(parcelas, [&] { Digitar(parcelas, {{"DATAPGTO", "27/05/2025"}}); parcelas.Gravar(); }), "");
  EXPECT_TRUE(outraLista.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(10)}));
  EXPECT_EQ(avisos, 1);

  EXPECT_NE(Erro(parcelas, [&] { Digitar(parcelas, {{"DATAPGTO", "27/06/2025"}}); parcelas.Gravar(); }), "");
  EXPECT_EQ(avisos, 1);

  ASSERT_TRUE(parcelas.nClientDataSet().Locate("DATAPGTO", {TnValor(fw::teste::Data("27/05/2025"))}));
  TnDMClientDataSet& eventos = *parcelas.DetalheEventos();
  EXPECT_EQ(Erro(eventos, [&] { Digitar(eventos, {{"CODIGOEVENTO", "11"}}); eventos.Gravar(); }), "");
  EXPECT_EQ(avisos, 2);
  EXPECT_EQ(Linhas("SELECT EXTRACT(DAY FROM DATAPGTO) FROM PERIODOCALCULOPARCEVENTO WHERE CODIGOEVENTO = 11"), "27;");
  Util().Observadores().Detach(this);
}

TAVIREL_NOS_DOIS_MOTORES(PeriodoCalculoParcTeste);

}  // namespace
}  // namespace nRuvDMPeriodoCalculoParc_U_test
}  // namespace corvane
