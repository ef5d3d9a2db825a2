#include "nRuvDCProgFerias_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRegrasReciboFerias_U.h"
#include "nRuvDCProgFeriasRecibo_U.h"
#include "nSelecaoProgFerias_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDCProgFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(SelecaoProgFerias, FimOuPeriodoAbertoNoAliasDoTexto) {
  EXPECT_EQ(CondicaoFimProgFeriasPeriodoAberto("T_T"),
            "(T_T.FimProgFerias>=:FimProgFerias_MAIORIGUAL or exists(select 1 from PERIODOAQUIS where codigoEmpresa "
            "= T_T.codigoEmpresa and CodigoFuncContr = T_T.CodigoFuncContr and DataInicial = T_T.DataInicial and "
            "SITPERIODO = 1))");
  for (const char* nome : {"FimProgFerias_MAIORIGUAL", "FIMPROGFERIAS_MAIORIGUAL"}) {
    const auto lidos = LerNomesSelecao(nome);
    ASSERT_EQ(lidos.size(), 1u);
    EXPECT_EQ(CondicaoSelecaoProgFerias(lidos[0], "PROGFERIAS"),
              CondicaoFimProgFeriasPeriodoAberto("PROGFERIAS", nome));
  }
  for (const char* nome : {"FimProgFerias_MENORIGUAL", "CodigoEmpresa", "DataDem_MAIORIGUAL"})
    EXPECT_FALSE(CondicaoSelecaoProgFerias(LerNomesSelecao(nome)[0], "T")) << nome;
}

TEST(ReciboFeriasDaProgFerias, CodigoDoTexto) {
  struct Caso {
    const char* texto;
    int codigo;
  };
  for (const Caso& c : {Caso{"Com Recibo", 1}, Caso{"COM RECIBO", 1}, Caso{"Sem Recibo", 2}, Caso{"", 2},
                        Caso{"Recibo Parcial", 3}, Caso{"outro", 3}})
    EXPECT_EQ(CodigoReciboFerias(c.texto), c.codigo) << c.texto;
}

// The demo company: Ana's schedule row (period 01/02/2025, 20 days from
// 02/03/2026, 10 sold at the end, ending 31/03/2026) and Carla's (period
// 17/03/2025, 30 days from 06/04/2026), both periods open.
class ConsultaProgFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  static std::string Grade(TnDMClientDataSet& dm) {
    TnClientDataSet& ds = dm.nClientDataSet();
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      r += ds.FieldByName("CODIGOFUNCCONTR").ComoString() + " " +
           ds.FieldByName("INICPROGFERIAS").ComoData().ParaTextoBR();
      if (const TnField* recibo = ds.FindField("RECIBOFERIAS")) r += " " + recibo->ComoString();
      r += ";";
    }
    return r;
  }
  // A receipt of Ana's scheduled vacation.
  void ReciboDaAna(const char* fim, int dias, int abono) {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                            {"CODIGOFUNCCONTR", 1},
                            {"DATAINICIAL", Data("01/02/2025")},
                            {"DATAINICIALFERIAS", Data("02/03/2026")},
                            {"SEQRECIBOFERIAS", 1},
                            {"DATAFINALFERIAS", Data(fim)},
                            {"DIASFERIAS", dias},
                            {"DIASABONO", abono},
                            {"TIPORECIBO", 1}});
  }
};

TEST_P(ConsultaProgFeriasTeste, DemoSemRecibo) {
  auto& dc = Abrir<TnRuvDCProgFerias>("TnRuvDCProgFerias");
  EXPECT_EQ(dc.PegarTipoObjeto(), 2);
  EXPECT_EQ(dc.ChavePrimaria(), "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;INICPROGFERIAS;SEQRECIBOFERIAS");
  EXPECT_EQ(dc.PegarVerificaSelecao(), "CodigoEmpresa;FimProgFerias_MAIORIGUAL;DataDem_MAIORIGUAL");
  EXPECT_EQ(Grade(dc), "1 02/03/2026 Sem Recibo;3 06/04/2026 Sem Recibo;");
  TnClientDataSet& ds = dc.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome");
  EXPECT_EQ(ds.FieldByName("RECIBOFERIAS").DisplayLabel, "Recibo Férias");
  EXPECT_EQ(ds.FieldByName("FIMPROGFERIAS").DisplayLabel, "Fim Férias");
  EXPECT_FALSE(ds.FieldByName("SEQRECIBOFERIAS").Visible);
  EXPECT_EQ(SituacaoReciboProgFerias(1, 3, Data("17/03/2025"), Data("06/04/2026")), 2);
}

// The demo rows carry the dates the schedule's rules give them.
TEST_P(ConsultaProgFeriasTeste, DemoComAsDatasDasRegras) {
  struct Caso {
    int contrato;
    const char* inicio;
    int dias, abono, concessao;
  };
  for (const Caso& c : {Caso{1, "02/03/2026", 20, 10, 1}, Caso{3, "06/04/2026", 30, 0, 2}}) {
    SCOPED_TRACE(c.contrato);
    const TnData inicio = Data(c.inicio);
    const TnData fim = inicio.SomarDias(c.dias + c.abono - 1);
    const TnData abono = c.concessao == 1 ? inicio.SomarDias(c.dias) : TnData();
    const std::string esperado =
        fim.ParaTextoBR() + "," + (abono.EhZero() ? "" : abono.ParaTextoBR()) + "," +
        payroll::PegarDataRetornoFerias(1, c.contrato, inicio, fim, abono, TnDecimal(c.abono)).ParaTextoBR() + "," +
        CalcularDataPagamentoFerias(1, c.contrato, inicio).ParaTextoBR() + ";";
    EXPECT_EQ(Linhas("SELECT FIMPROGFERIAS, DATAABONO, DATARETORNOFERIAS, DATAPGTO FROM PROGFERIAS WHERE "
                     "CODIGOFUNCCONTR = " +
                     std::to_string(c.contrato)),
              esperado);
  }
  EXPECT_EQ(Linhas("SELECT FIMPROGFERIAS, DATARETORNOFERIAS, DATAPGTO FROM PROGFERIAS ORDER BY CODIGOFUNCCONTR"),
            "31/03/2026,23/03/2026,27/02/2026;05/05/2026,06/05/2026,03/04/2026;");
}

// By the receipt of the same start: equal in end, days and abono, in one or
// two of them, or in none (not listed).
TEST_P(ConsultaProgFeriasTeste, SituacaoDoRecibo) {
  struct Caso {
    const char* fim;
    int dias, abono;
    const char* listado;
    int codigo;
  };
  for (const Caso& c : {Caso{"31/03/2026", 20, 10, "1 02/03/2026 Com Recibo;", 1},
                        Caso{"30/03/2026", 20, 10, "1 02/03/2026 Recibo Parcial;", 3},
                        Caso{"30/03/2026", 19, 10, "1 02/03/2026 Recibo Parcial;", 3},
                        Caso{"31/03/2026", 30, 0, "1 02/03/2026 Recibo Parcial;", 3},
                        Caso{"30/03/2026", 19, 9, "", 2}}) {
    SCOPED_TRACE(std::string(c.fim) + " " + std::to_string(c.dias) + " " + std::to_string(c.abono));
    Conexao().Executar("DELETE FROM RECIBOFERIAS WHERE DATAINICIALFERIAS = '2026-03-02'");
    ReciboDaAna(c.fim, c.dias, c.abono);
    auto& dc = Abrir<TnRuvDCProgFerias>("TnRuvDCProgFerias");
    dc.Refresh();
    EXPECT_EQ(Grade(dc), std::string(c.listado) + "3 06/04/2026 Sem Recibo;");
    EXPECT_EQ(SituacaoReciboProgFerias(1, 1, Data("01/02/2025"), Data("02/03/2026")), c.codigo);
  }
}

// A selection from a later end keeps the rows of open periods, on both
// lookups' own statements; a settled period's row goes.
TEST_P(ConsultaProgFeriasTeste, PeriodoAbertoSempreListado) {
  Contexto().SetarValorExternalVar("gFimProgFerias_MAIORIGUAL", "01/06/2026");
  auto& dc = Abrir<TnRuvDCProgFerias>("TnRuvDCProgFerias");
  auto& dr = Abrir<TnRuvDCProgFeriasRecibo>("TnRuvDCProgFeriasRecibo");
  EXPECT_EQ(Grade(dc), "1 02/03/2026 Sem Recibo;3 06/04/2026 Sem Recibo;");
  EXPECT_EQ(Grade(dr), "1 02/03/2026;3 06/04/2026;");
  Conexao().Executar("UPDATE PERIODOAQUIS SET SITPERIODO = 2 WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2025-02-01'");
  dc.Refresh();
  dr.Refresh();
  EXPECT_EQ(Grade(dc), "3 06/04/2026 Sem Recibo;");
  EXPECT_EQ(Grade(dr), "3 06/04/2026;");
  // Up to the row's end it is listed, open or settled.
  Contexto().SetarValorExternalVar("gFimProgFerias_MAIORIGUAL", "31/03/2026");
  dc.Refresh();
  dr.Refresh();
  EXPECT_EQ(Grade(dc), "1 02/03/2026 Sem Recibo;3 06/04/2026 Sem Recibo;");
  EXPECT_EQ(Grade(dr), "1 02/03/2026;3 06/04/2026;");
}

// What a receipt takes from a schedule row.
TEST_P(ConsultaProgFeriasTeste, ValoresParaORecibo) {
  auto& dr = Abrir<TnRuvDCProgFeriasRecibo>("TnRuvDCProgFeriasRecibo");
  EXPECT_EQ(dr.PegarTipoObjeto(), 2);
  EXPECT_EQ(dr.ChavePrimaria(), "CODIGOEMPRESA;CodigoFuncContr;DATAINICIAL;INICPROGFERIAS");
  EXPECT_EQ(dr.PegarVerificaSelecao(), "CodigoEmpresa;FimProgFerias_MAIORIGUAL;DataDem_MAIORIGUAL");
  TnClientDataSet& ds = dr.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
  std::string valores;
  for (const char* c : {"DATAINICIAL", "FIMPROGFERIAS", "DIASFERIAS", "DIASABONO", "DATAABONO", "DATARETORNOFERIAS",
                        "DATAPGTO", "PAGAADTO13", "DESCADTO", "DESCONTPARCELA", "NUMEROPARCELA", "DESCPARVALE"})
    valores += ds.FieldByName(c).ComoString() + ";";
  EXPECT_EQ(valores, "01/02/2025;31/03/2026;20;10;22/03/2026;23/03/2026;27/02/2026;0;0;0;0;0;");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome");
  EXPECT_TRUE(ds.FieldByName("DIASDOBROFERIAS").Required);
  EXPECT_TRUE(ds.FieldByName("DIASDOBROABONO").Required);
  EXPECT_EQ(ds.FieldByName("DIASFERIAS").DisplayLabel, "Dias Férias");
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaProgFeriasTeste);

}  // namespace
}  // namespace nRuvDCProgFerias_U_test
}  // namespace corvane
