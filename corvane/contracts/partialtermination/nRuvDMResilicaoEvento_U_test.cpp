#include "nRuvDMResilicaoEvento_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMResilicao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMResilicaoEvento_U_test {

using namespace fw;
namespace {

using fw::teste::Data;

std::string Texto(const TnTotaisRescisaoEvento& t) {
  std::string s;
  for (const std::string& x : t.Textos()) s += (s.empty() ? "" : ";") + x;
  return s;
}

std::string Valor(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoDecimal().ParaTexto(); }

// Paula's partial termination of 20/06/2025 (company 20, contract 2001,
// sequence 1) with the items the calculation would write. Item 4981 is a
// second item of structure 98.02.01 and 4982 the IRRF deduction (98.06.01).
class ResilicaoEventoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    Esvaziar({"RESILICAOEVENTO", "RESILICAOITEM", "RESILICAO"});
    for (int seq : {1, 2})
      Semear("RESILICAO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", seq}, {"CODIGOMOTDEM", 1},
                           {"DATARESILICAO", Data("20/06/2025")}, {"DATAPGTO", Data("20/06/2025")},
                           {"DIASTRAB", 20}});
    Semear("EVENTO", {{"CODIGOEVENTO", 4981}, {"DESCREVENTO", "INSS Outro"}, {"CODIGOPROCED", 27},
                      {"REFEREVENTO", 7}, {"TIPOEVENTO", 3}, {"CODIGOESTRUT", "98.02.01"}});
    Semear("EVENTO", {{"CODIGOEVENTO", 4982}, {"DESCREVENTO", "Dedução IRRF"}, {"CODIGOPROCED", 0},
                      {"REFEREVENTO", 7}, {"TIPOEVENTO", 7}, {"CODIGOESTRUT", "98.06.01"}});
  }
  struct TnLinha {
    int evento;
    const char *base, *valor;
  };
  void Linhas_(int seq, const std::vector<TnLinha>& linhas) {
    for (const TnLinha& l : linhas)
      Semear("RESILICAOEVENTO", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", seq},
                                 {"CODIGOEVENTO", l.evento}, {"BASEEVENTO", TnDecimal::DeTexto(l.base)},
                                 {"REFEREVENTO", TnDecimal()}, {"VALOREVENTO", TnDecimal::DeTexto(l.valor)},
                                 {"ORIGEMDADO", 1}, {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnDataHora::Agora()}});
  }
};

// The totals count every row, the hidden ones too; two 98.02.01 rows give
// the larger; the normal IRRF base is the largest 98.03.01, with no
// deduction; another partial termination's rows stay out.
TEST_P(ResilicaoEventoTeste, TotaisDaResilicao) {
  Linhas_(1, {{70, "100", "8.00"},
              {4981, "300", "24.00"},
              {71, "4500", "200.00"},
              {4982, "0", "900.00"},
              {410, "0", "3150.00"},
              {411, "0", "0.00"},
              {5021, "0", "3150.00"},
              {5023, "0", "232.00"},
              {5020, "0", "2918.00"}});
  Linhas_(2, {{71, "9999", "1.00"}});
  auto& dm = Abrir<TnRuvDMResilicaoEvento>("TnRuvDMResilicaoEvento");
  const char* esperado = "4.500,00;0,00;0,00;300,00;0,00;0,00;0,00;3.150,00;232,00;2.918,00";
  // The grid shows the ordinary items with a value, with earnings and
  // discounts by the item's kind.
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("SEQ;CODIGOEVENTO", {1, 410}));
  dm.ConfigurarDetalhe(ds);
  EXPECT_EQ(Texto(dm.Totais()), esperado);
  std::string visiveis;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("SEQ").ComoInteger() == 1)
      visiveis += ds.FieldByName("CODIGOEVENTO").ComoString() + "=" + Valor(ds.FieldByName("PROVENTOS")) + "/" +
                  Valor(ds.FieldByName("DESCONTOS")) + ";";
  EXPECT_EQ(visiveis, "70=/8.00;71=/200.00;410=3150.00/;4981=/24.00;4982=/;");
}

// The web client's call by name answers the ten members formatted.
TEST_P(ResilicaoEventoTeste, ChamadaDoClienteWeb) {
  Linhas_(1, {{70, "100", "8.00"}, {5021, "0", "1000.00"}, {5022, "0", "234.50"}});
  auto& dm = Abrir<TnRuvDMResilicaoEvento>("TnRuvDMResilicaoEvento");
  EXPECT_EQ(dm.GetValoresTotalizadoresCloudAjax(20, 2001, 1),
            "{\"IRRFNormal\":\"0,00\",\"IRRF13\":\"0,00\",\"IRRFFerias\":\"0,00\",\"INSSNormal\":\"100,00\","
            "\"INSS13\":\"0,00\",\"FGTSNormal\":\"0,00\",\"FGTS13\":\"0,00\",\"Proventos\":\"1.234,50\","
            "\"Descontos\":\"0,00\",\"Liquido\":\"0,00\"}");
}

// Under the partial termination the totals follow its row.
TEST_P(ResilicaoEventoTeste, DetalheSegueAResilicao) {
  Linhas_(1, {{70, "100", "8.00"}});
  Linhas_(2, {{70, "700", "56.00"}});
  auto& resilicao = Abrir<TnDMClientDataSet>(kClasseResilicao);
  ASSERT_TRUE(resilicao.nClientDataSet().Locate("SEQ", {2}));
  auto& eventos = dynamic_cast<TnRuvDMResilicaoEvento&>(resilicao.CriarDetalhe(kClasseResilicaoEvento));
  EXPECT_EQ(eventos.Totais().inssNormal, TnDecimal(700));
  ASSERT_TRUE(resilicao.nClientDataSet().Locate("SEQ", {1}));
  EXPECT_EQ(eventos.Totais().inssNormal, TnDecimal(100));
}

TAVIREL_NOS_DOIS_MOTORES(ResilicaoEventoTeste);

}  // namespace
}  // namespace nRuvDMResilicaoEvento_U_test
}  // namespace corvane
