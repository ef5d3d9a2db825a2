#include "nRuvDMSindNormativo_U.h"

#include <gtest/gtest.h>

#include "nSindicatosTeste_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMSindNormativo_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// The wizard's side of a page: its shared values only.
class TnControleWizardTeste : public IWizardControl {
 public:
  void SetValor(std::string_view chave, std::string valor) override { valores_[std::string(chave)] = valor; }
  const std::string& GetValor(std::string_view chave) const override { return valores_.at(std::string(chave)); }
  bool TemValor(std::string_view chave) const override { return valores_.count(std::string(chave)) > 0; }
  const TnValoresWizard& GetParams() const override { return valores_; }
  void RegistrarProximo(IWizardItem&, std::function<void()>) override {}
  void RegistrarGravacao(IWizardItem&, std::function<void()>) override {}

 private:
  TnValoresWizard valores_;
};

class SindNormativoTeste : public teste::TnTesteSindicatos {
 protected:
  void SetUp() override {
    TnTesteSindicatos::SetUp();
    if (IsSkipped()) return;
    Sindicato(1);
  }
  void Cabecalho(int dissidio, const char* inicial, const char* basico, const char* criterio = nullptr) {
    std::map<std::string, TnValor> c{{"CODIGOSINDDISSIDIO", dissidio}, {"CODIGOSIND", 1},
                                     {"DATAINICIAL", Data(inicial)},   {"DATAEFEITO", Data(inicial)},
                                     {"NORMATBASICO", Dec(basico)},    {"HORAMENSAL", 1},
                                     {"HORAHORISTA", 2}};
    for (const char* k : kCriteriosNormativo) c[k] = std::string(criterio && std::string(criterio) == k ? "1" : "0");
    Semear("SINDNORMATIVO", c);
  }
  TnRuvDMSindNormativo& Normativo() { return Abrir<TnRuvDMSindNormativo>("TnRuvDMSindNormativo"); }
};

TEST_P(SindNormativoTeste, DataDeEfeitoNaoPassaDaDataInicial) {
  auto& dm = Normativo();
  const TnParesCampo base{{"CODIGOSINDDISSIDIO", "0"}, {"CODIGOSIND", "1"}, {"DATAINICIAL", "01/03/2025"},
                          {"NORMATBASICO", "1.650,00"}, {"HORAMENSAL", "1"}, {"HORAHORISTA", "3"}};
  TnParesCampo depois = base, igual = base;
  depois.push_back({"DATAEFEITO", "02/03/2025"});
  igual.push_back({"DATAEFEITO", "01/03/2025"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, depois); }), std::string("DATAEFEITO: ") + kMsgDataEfeitoMaior);
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, igual);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSINDDISSIDIO, DATAEFEITO, NORMATBASICO, TEMPOSERVICO, ESCALA FROM SINDNORMATIVO"),
            "0,01/03/2025,1650.00,0,0;");
}

// The detail shows while some criterion is considered, with the columns of
// the criteria considered only; the others cannot be typed.
TEST_P(SindNormativoTeste, CriteriosMostramODetalheEAsSuasColunas) {
  Cabecalho(0, "01/01/2025", "1650");
  auto& dm = Normativo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_EQ(dm.InfoDetalhes().size(), 1u);
  const TnInfoDetalhe info = dm.InfoDetalhes().front();
  EXPECT_FALSE(dm.DetalheVisivel(info));
  auto& det = dynamic_cast<TnRuvDMNormativoDet&>(dm.CriarDetalhe(info));
  ds.Edit();
  ds.FieldByName("IDADE").DefinirValor("1");
  EXPECT_TRUE(dm.DetalheVisivel(info));
  const std::pair<const char*, bool> colunas[] = {{"ANOS", true},         {"SINALANOS", true},  {"MESES", false},
                                                  {"SINALMESES", false},  {"CODIGOCARGO", false},
                                                  {"CATEGORIA", false},   {"CODIGOESCALA", false}};
  for (const auto& [coluna, visivel] : colunas) EXPECT_EQ(det.EstadoCampo(coluna).visible, visivel) << coluna;
  dm.Gravar();
  // The saved header's criteria decide what the rows take.
  EXPECT_EQ(Erro(det, [&] {
              Digitar(det, {{"SALARIONORMAT", "1.700,00"}, {"ANOS", "18"}, {"SINALANOS", "2"}});
              det.Gravar();
            }),
            "");
  EXPECT_EQ(Erro(det, [&] { Digitar(det, {{"SALARIONORMAT", "1.800,00"}, {"MESES", "12"}}); }).rfind("MESES: ", 0),
            0u);
  EXPECT_EQ(Linhas("SELECT SEQ, SALARIONORMAT, ANOS, SINALANOS, MESES FROM NORMATIVODET"), "1,1700.00,18,2,;");
  ds.Edit();
  ds.FieldByName("IDADE").DefinirValor("0");
  EXPECT_FALSE(dm.DetalheVisivel(info));
  ds.Cancel();
}

TEST_P(SindNormativoTeste, FuncaoDoCriterioLeOCabecalhoGravado) {
  Cabecalho(0, "01/01/2025", "1650", "ESCALA");
  struct Caso {
    const char* sindicato;
    const char* data;
    const char* criterio;
    bool resposta;
  };
  const Caso casos[] = {{"1", "01/01/2025", "ESCALA", true},  {"1", "01/01/2025", "IDADE", false},
                        {"1", "01/02/2025", "ESCALA", false}, {"2", "01/01/2025", "ESCALA", false},
                        {"1", "01/01/2025", "NOMESIND", false}};
  for (const Caso& c : casos)
    EXPECT_EQ(CriterioDoNormativo(TnValor(0), TnValor(std::atoi(c.sindicato)), TnValor(Data(c.data)), c.criterio),
              c.resposta)
        << c.sindicato << " " << c.data << " " << c.criterio;
}

TEST_P(SindNormativoTeste, SindicatoSoSeAlteraForaDeUmDissidio) {
  Cabecalho(0, "01/01/2025", "1650");
  Cabecalho(7, "01/02/2025", "1700");
  auto& dm = Normativo();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSINDDISSIDIO", {0}));
  EXPECT_TRUE(dm.EstadoCampo("CODIGOSIND").enabled);
  ASSERT_TRUE(ds.Locate("CODIGOSINDDISSIDIO", {7}));
  EXPECT_FALSE(dm.EstadoCampo("CODIGOSIND").enabled);
}

// Inside the agreement wizard the page shows the agreement's rows, made once
// from the union's table raised by the agreement's percentage; saving a row
// of no agreement is refused there, and the table is not copied from another.
TEST_P(SindNormativoTeste, PaginaDoAssistenteCriaAsLinhasDoDissidioUmaVez) {
  Cabecalho(0, "01/01/2024", "1500", "TEMPOSERVICO");
  Cabecalho(0, "01/01/2025", "1650", "TEMPOSERVICO");
  Semear("NORMATIVODET", {{"CODIGOSINDDISSIDIO", 0}, {"CODIGOSIND", 1}, {"DATAINICIAL", Data("01/01/2025")},
                          {"SEQ", 1}, {"SALARIONORMAT", Dec("1780")}, {"MESES", 12}, {"SINALMESES", 2}});
  Semear("SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", 5}, {"DESCRICAO", "Dissídio 2025"}, {"CODIGOSINDICATO", 1},
                          {"DATAALTERACAO", Data("01/05/2025")}, {"DATABASECALC", Data("01/03/2025")},
                          {"PERCAJUSTESAL", Dec("10")}});
  auto& dm = Normativo();
  EXPECT_TRUE(AcaoDoModulo(dm, "DuplicarTabela").Visible());
  TnControleWizardTeste controle;
  controle.SetValor("CODIGOSINDDISSIDIO", "5");
  dm.SetControl(&controle);
  dm.AtualizarAcoesModulo();
  EXPECT_FALSE(AcaoDoModulo(dm, "DuplicarTabela").Enabled());
  dm.Show();
  dm.Show();  // the rows exist now: nothing more is made
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOSINDDISSIDIO, DATAINICIAL, DATAEFEITO, NORMATBASICO, TEMPOSERVICO FROM SINDNORMATIVO "
                   "WHERE CODIGOSINDDISSIDIO = 5"),
            "5,01/05/2025,01/03/2025,1815.00,1;");
  EXPECT_EQ(Linhas("SELECT SEQ, SALARIONORMAT, MESES, SINALMESES FROM NORMATIVODET WHERE CODIGOSINDDISSIDIO = 5"),
            "1,1958.00,12,2;");
  TnParesCampo semDissidio{{"CODIGOSINDDISSIDIO", "0"}, {"CODIGOSIND", "1"}, {"DATAINICIAL", "01/06/2025"},
                           {"DATAEFEITO", "01/06/2025"}, {"NORMATBASICO", "1,00"}, {"HORAMENSAL", "1"},
                           {"HORAHORISTA", "1"}};
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, semDissidio); }), kMsgDissidioInvalido);
  // An agreement the wizard names but that does not exist gets nothing.
  controle.SetValor("CODIGOSINDDISSIDIO", "6");
  dm.Show();
  EXPECT_TRUE(dm.nClientDataSet().IsEmpty());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 6"), "0;");
  // Outside the wizard the same row is valid.
  dm.SetControl(nullptr);
  dm.nClientDataSet().SetFiltered(false);
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, semDissidio);
              dm.Gravar();
            }),
            "");
}

TEST_P(SindNormativoTeste, ValoresDoCabecalhoParaAsPaginasWeb) {
  Cabecalho(0, "01/01/2025", "1650.5", "CATEGORIA");
  auto metodo = MetodoCloud("TnRuvDMSindNormativo", "GetValoresCamposCloudAjax");
  ASSERT_TRUE(metodo.has_value());
  auto& dm = Normativo();
  EXPECT_EQ((*metodo)(dm, R"({"ACodigoSindDissidio": 0, "ACodigoSind": "1", "ADataInicial": "2025-01-01"})"),
            R"({"CargoFuncao":"0","Categoria":"1","Escala":"0","HoraHorista":"2","HoraMensal":"1",)"
            R"("Idade":"0","NormatBasico":"1650.50","TempoServico":"0"})");
  EXPECT_EQ((*metodo)(dm, R"({"ACodigoSindDissidio": 0, "ACodigoSind": 1, "ADataInicial": "01/02/2025"})"),
            R"({"CargoFuncao":"","Categoria":"","Escala":"","HoraHorista":"0","HoraMensal":"0",)"
            R"("Idade":"","NormatBasico":"0","TempoServico":""})");
}

TAVIREL_NOS_DOIS_MOTORES(SindNormativoTeste);

}  // namespace
}  // namespace nRuvDMSindNormativo_U_test
}  // namespace corvane
