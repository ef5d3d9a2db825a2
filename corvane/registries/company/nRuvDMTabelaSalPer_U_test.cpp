#include "nRuvDMTabelaSalPer_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "nArvoreSalarialTeste_U.h"
#include "nRuvDMEstrutSalarial_U.h"
#include "nRuvDMTabelaSalarial_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMTabelaSalPer_U_test {

using namespace fw;
namespace {

class TabelaSalPerTeste : public teste::TnTesteSalarial {
 protected:
  static TnParesCampo Periodo(const char* estrutura, const char* tabela, const char* data, const char* motivo = "1") {
    return {{"CODIGOESTRUTSAL", estrutura}, {"CODIGOTABSAL", tabela}, {"DATAINICIAL", data}, {"VALORSAL", "1.950,00"},
            {"CODIGOMOTIVO", motivo}};
  }
};

TEST_P(TabelaSalPerTeste, ChecagensDaGravacao) {
  TnRuvDMTabelaSalPer& dm = Abrir<TnRuvDMTabelaSalPer>("TnRuvDMTabelaSalPer");
  struct Caso {
    TnParesCampo valores;
    std::string falha;
  };
  for (const Caso& c : std::vector<Caso>{
           {Periodo("0", "01.01", "01/01/2026"), "CODIGOESTRUTSAL: Código da Estrutura Salarial Inválido!"},
           {Periodo("1", "01.01", "01/01/2026", "0"), "CODIGOMOTIVO: Código do Motivo Inválido!"},
           {Periodo("1", "  ", "01/01/2026"), "CODIGOTABSAL: Código da Tabela Salarial não pode ser nulo!"},
           {Periodo("1", "01.01", ""), "DATAINICIAL: O campo Data Inicial é obrigatório"},
           {Periodo("1", "01.01", "30/12/1899"),  // the empty date, typed: before the dates a record can mean
            "DATAINICIAL: Valor inválido para o campo Data Inicial: '30/12/1899' está fora do intervalo de datas "
            "(01/01/1900 a 31/12/2999)"},
           {Periodo("1", "01", "01/01/2026"), "CODIGOTABSAL: Conta deve ser do Tipo Analítica!"},
           {Periodo("1", "07.07", "01/01/2026"), "CODIGOTABSAL: Conta não encontrada!"},
           {Periodo("1", "01.01", "01/01/2026"), ""}})
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, c.valores); }), c.falha) << c.falha;
  EXPECT_EQ(Linhas("SELECT CODIGOTABSAL, DATAINICIAL, VALORSAL, COMPLSAL, CODIGOMOTIVO FROM TABELASALPER "
                   "WHERE CODIGOTABSAL = '01.01' ORDER BY 2"),
            "01.01,01/01/2024,1800.00,0.000000,1;01.01,01/01/2026,1950.00,0.000000,1;");
  // The key of a saved period does not change.
  EXPECT_EQ(Erro(dm, [&] {
              AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "1"}, {"CODIGOTABSAL", "01.01"}, {"DATAINICIAL", "01/01/2026"}},
                              {{"DATAINICIAL", "02/01/2026"}});
            }),
            "DATAINICIAL: O campo Data Inicial não pode ser alterado");
}

TEST_P(TabelaSalPerTeste, PeriodosDeUmTituloNaoSeEditam) {
  // A title with a period left over from before (older data).
  ExecutarSQLDireto("INSERT INTO TABELASALPER (CODIGOESTRUTSAL, CODIGOTABSAL, DATAINICIAL, VALORSAL, COMPLSAL, "
                    "ANTECSAL, CODIGOMOTIVO) VALUES (1, '02', '2024-01-01', 1, 0, 0, 1)");
  TnRuvDMTabelaSalPer& dm = Abrir<TnRuvDMTabelaSalPer>("TnRuvDMTabelaSalPer");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTABSAL", {"02"}));
  EXPECT_THROW(ds.Edit(), EAbort);  // silently
  EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);
  ASSERT_TRUE(ds.Locate("CODIGOTABSAL", {"02.01"}));
  ds.Edit();
  ds.FieldByName("VALORSAL").DefinirTexto("13,00");
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT VALORSAL FROM TABELASALPER WHERE CODIGOTABSAL = '02.01' ORDER BY DATAINICIAL"),
            "13.00;13.75;");
}

// The salary table's periods page: a second period joins the one shown;
// under a title no period can be added, and the reason is given.
TEST_P(TabelaSalPerTeste, PaginaDaTabelaSalarial) {
  TnRuvDMTabelaSalarial& tabelas = Abrir<TnRuvDMTabelaSalarial>("TnRuvDMTabelaSalarial");
  TnDMClientDataSet& periodos = tabelas.CriarDetalhe("TnRuvDMTabelaSalPer");
  TnClientDataSet& p = periodos.nClientDataSet();
  ASSERT_TRUE(tabelas.nClientDataSet().Locate("CODIGOESTRUTSAL;CODIGOTABSAL", {std::int16_t(1), "01.01"}));
  ASSERT_EQ(p.RecordCount(), 1);
  p.Append();
  EXPECT_EQ(p.FieldByName("CODIGOTABSAL").ComoString(), "01.01");  // from the master
  p.FieldByName("DATAINICIAL").DefinirTexto("01/01/2025");
  p.FieldByName("VALORSAL").DefinirTexto("1.900,00");
  p.FieldByName("CODIGOMOTIVO").DefinirValor(2);
  p.Post();
  tabelas.Gravar();
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*", "CODIGOTABSAL = '01.01'"), 2);

  ASSERT_TRUE(tabelas.nClientDataSet().Locate("CODIGOESTRUTSAL;CODIGOTABSAL", {std::int16_t(1), "01"}));
  EXPECT_EQ(Erro(periodos, [&] { p.Append(); }), "CODIGOTABSAL: Conta deve ser do Tipo Analítica!");
  EXPECT_EQ(p.State(), TnDataSetState::dsBrowse);
}

TEST_P(TabelaSalPerTeste, ConsultaLeTodasAsColunas) {
  auto& dc = Abrir<TnRuvDCTabelaSalPer>("TnRuvDCTabelaSalPer");
  EXPECT_EQ(dc.nClientDataSet().RecordCount(), 3);
  EXPECT_EQ(dc.nClientDataSet().FieldCount(), 7);
  EXPECT_TRUE(dc.nClientDataSet().FieldByName("CODIGOTABSAL").Visible);
  EXPECT_FALSE(Abrir<TnRuvDMTabelaSalPer>("TnRuvDMTabelaSalPer").nClientDataSet().FieldByName("CODIGOTABSAL").Visible);  // hidden: the master shows it
}

TAVIREL_NOS_DOIS_MOTORES(TabelaSalPerTeste);

}  // namespace
}  // namespace nRuvDMTabelaSalPer_U_test
}  // namespace corvane
