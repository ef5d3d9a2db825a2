#include "nRuvDMEventoImportacao_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "nRuvDMCalculoEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEventoImportacao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Imported rows of the demo company's March period and of Ana (contract 1).
class EventoImportacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  void SemearFerias(std::int64_t codigo, const char* valor, int empresa = 1) {
    Semear("FERIASEVENTOIMPORTACAO", {{"CODIGOEMPRESA", empresa},
                                      {"CODIGOFUNCCONTR", 1},
                                      {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                                      {"DATAINICIALFERIAS", fw::teste::Data("01/02/2025")},
                                      {"SEQRECIBOFERIAS", 1},
                                      {"CODIGOEVENTOOUTRO", codigo},
                                      {"VALOREVENTO", TnDecimal::DeTexto(valor)},
                                      {"ORIGEMDADO", 3}});
  }
  void SemearRescisao(std::int64_t codigo, const char* valor, int empresa = 1) {
    Semear("RESCISAOEVENTOIMPORTACAO", {{"CODIGOEMPRESA", empresa},
                                        {"CODIGOFUNCCONTR", 1},
                                        {"COMPLEMENTAR", 0},
                                        {"CODIGOEVENTOOUTRO", codigo},
                                        {"VALOREVENTO", TnDecimal::DeTexto(valor)},
                                        {"ORIGEMDADO", 3}});
  }
  void SemearCalculo(std::int64_t codigo, int periodo = 1) {
    Semear("CALCULOEVENTOIMPORTACAO", {{"CODIGOEMPRESA", 1},
                                       {"CODIGOPERCALCULO", periodo},
                                       {"CODIGOFUNCCONTR", 1},
                                       {"CODIGOEVENTOOUTRO", codigo},
                                       {"VALOREVENTO", TnDecimal::DeTexto("10.00")},
                                       {"ORIGEMDADO", 3}});
  }
  // The codes a module lists, "c1,c2,".
  static std::string Codigos(TnDMClientDataSet& dm) {
    std::string codigos;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOEVENTOOUTRO").ComoString() + ",";
    return codigos;
  }
};

// Six classes opened by name only: no menu item, no right, the kind, key
// and selection of their table.
TEST_P(EventoImportacaoTeste, ClassesSemMenuNemDireito) {
  const struct {
    const char* classe;
    const char* caption;
    int tipo;
    const char* chave;
    const char* selecao;
  } casos[] = {
      {"TnRuvDMCalculoEventoImportacao", kCaptionCalculoEventoImportacao, 1,
       "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTOOUTRO", "CODIGOEMPRESA;CODIGOPERCALCULO"},
      {"TnRuvDCCalculoEventoImportacao", kCaptionCalculoEventoImportacao, 2,
       "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTOOUTRO", "CodigoEmpresa;CodigoPerCalculo"},
      {"TnRuvDMFeriasEventoImportacao", kCaptionFeriasEventoImportacao, 1,
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;CODIGOEVENTOOUTRO",
       "CODIGOEMPRESA"},
      {"TnRuvDCFeriasEventoImportacao", kCaptionFeriasEventoImportacao, 2,
       "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;CODIGOEVENTOOUTRO",
       "CODIGOEMPRESA"},
      {"TnRuvDMRescisaoEventoImportacao", kCaptionRescisaoEventoImportacao, 1,
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTOOUTRO", "CODIGOEMPRESA"},
      {"TnRuvDCRescisaoEventoImportacao", kCaptionRescisaoEventoImportacao, 2,
       "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;CODIGOEVENTOOUTRO", "CODIGOEMPRESA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Abrir(c.classe);
    const TnFatosClasse* fatos = dm.FatosClasse();
    ASSERT_NE(fatos, nullptr);
    EXPECT_TRUE(fatos->categoria.Vazia());
    EXPECT_FALSE(fatos->TemAction());
    EXPECT_EQ(fatos->caption, c.caption);
    EXPECT_EQ(fatos->direito, TnDireitoClasse::NaoControlado);
    EXPECT_EQ(dm.PegarTipoObjeto(), c.tipo);
    EXPECT_EQ(dm.ChavePrimaria(), c.chave);
    EXPECT_EQ(dm.PegarVerificaSelecao(), c.selecao);
    EXPECT_EQ(dm.ActionHabilitada(TnDataSetAction::Insert), c.tipo == 1);
  }
}

// The vacation and termination tables keep every imported row; their
// lookups list only the codes below 5000 with a value above zero.
TEST_P(EventoImportacaoTeste, ConsultasDeFeriasERescisaoSoComCodigosComunsComValor) {
  const struct {
    std::int64_t codigo;
    const char* valor;
  } linhas[] = {{1, "100.00"}, {2, "0.00"}, {3, "-5.00"}, {4999, "0.01"}, {5000, "10.00"}, {5001, "10.00"}};
  for (const auto& l : linhas) {
    SemearFerias(l.codigo, l.valor);
    SemearRescisao(l.codigo, l.valor);
  }
  SemearFerias(7, "10.00", 2);  // another company's
  SemearRescisao(7, "10.00", 2);
  const struct {
    const char* classe;
    const char* codigos;
  } casos[] = {
      {"TnRuvDMFeriasEventoImportacao", "1,2,3,4999,5000,5001,"},
      {"TnRuvDCFeriasEventoImportacao", "1,4999,"},
      {"TnRuvDMRescisaoEventoImportacao", "1,2,3,4999,5000,5001,"},
      {"TnRuvDCRescisaoEventoImportacao", "1,4999,"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    EXPECT_EQ(Codigos(Abrir(c.classe)), c.codigos);
  }
  // The alternative order is by the code.
  auto& dc = Abrir("TnRuvDCFeriasEventoImportacao");
  dc.nClientDataSet().SetIndexName(kOrdemNome);
  EXPECT_EQ(Codigos(dc), "1,4999,");
}

// Each imported code is named by this system's pay item of the same number;
// one without such an item is listed with an empty description.
TEST_P(EventoImportacaoTeste, ConsultaDoCalculoNomeiaPeloEventoDeMesmoNumero) {
  SemearCalculo(70);
  SemearCalculo(9876543210LL);
  SemearCalculo(1);
  SemearCalculo(71, 2);  // another period's
  auto& dc = Abrir("TnRuvDCCalculoEventoImportacao");
  TnClientDataSet& ds = dc.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("DESCREVENTO").DisplayLabel, kLegendaDescricaoEvento);
  const struct {
    std::int64_t codigo;
    const char* descricao;
  } casos[] = {{70, "INSS"}, {1, "Salário Mensal"}, {9876543210LL, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ASSERT_TRUE(ds.Locate("CODIGOEVENTOOUTRO", {TnValor(c.codigo)}));
    EXPECT_EQ(ds.FieldByName("DESCREVENTO").ComoString(), c.descricao);
  }
  EXPECT_FALSE(ds.Locate("CODIGOEVENTOOUTRO", {TnValor(std::int64_t{71})}));
  // The order "Nome" sorts by the description, the empty one first.
  ds.SetIndexName(kOrdemNome);
  EXPECT_EQ(Codigos(dc), "9876543210,70,1,");
}

// The editing modules add no rule of their own: a typed row is saved as
// typed, in the selected period.
TEST_P(EventoImportacaoTeste, CalculoGravaComoDigitado) {
  auto& dm = Abrir("TnRuvDMCalculoEventoImportacao");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTOOUTRO", "123456"}, {"VALOREVENTO", "12,34"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTOOUTRO, CAST(VALOREVENTO AS VARCHAR(20)) FROM "
                   "CALCULOEVENTOIMPORTACAO WHERE CODIGOEMPRESA = 1"),
            "1,123456,12.34;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VALOREVENTO").DisplayText(), "12,34");
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("CODIGOFUNCCONTR").Visible);
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("ORIGEMDADO").Visible);
  EXPECT_TRUE(dm.GetDefinicao("CODIGOUSUARIO").NaoImportar());
  EXPECT_TRUE(dm.GetDefinicao("DATAHORALCTO").NaoImportar());
  EXPECT_FALSE(dm.GetDefinicao("VALOREVENTO").NaoImportar());
}

TAVIREL_NOS_DOIS_MOTORES(EventoImportacaoTeste);

}  // namespace
}  // namespace nRuvDMEventoImportacao_U_test
}  // namespace corvane
