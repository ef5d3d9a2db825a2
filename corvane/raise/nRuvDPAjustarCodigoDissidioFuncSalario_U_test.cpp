/*
 * Runs the raise-code adjustment the way a person would: fill the panel, process it, tick rows and
 * press the tool, then compare the grid, the messages and the FUNCSALARIO table. The fixture seeds
 * one readjusted salary row without code, and Rodar fills the panel with values that match it.
 * Each case then changes one thing, such as the raise, the ticks or the code in a row.
 */
#include "nRuvDPAjustarCodigoDissidioFuncSalario_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPAjustarCodigoDissidioFuncSalario_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Dereferences the parsed date unchecked, so it takes only valid ISO literals.
TnValor Dia(const char* iso) { return TnValor(*TnData::LerISO(iso)); }

// Ana (contract 1, union 1) readjusted by the demo's raise on 01/05/2025
// with effect from 01/03/2025 (reason 3), her rows not yet carrying the
// raise's code.
class AjusteCodigoDissidioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip in the base SetUp returns from that function only; without this test the seeding
    // below would still run.
    if (IsSkipped()) return;
    SelecionarDemo();
    Reajuste(1, "3180.00");
  }
  // Leaves out CODIGOSINDDISSIDIOEMP, which the listing requires to be null. A different seq gives
  // a second row for the same contract and date.
  void Reajuste(int seq, const char* valor) {
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Dia("2025-05-01")},
                           {"SEQ", seq}, {"DATAEFEITO", Dia("2025-03-01")}, {"CODIGOMOTIVO", 3}, {"TIPOSALARIO", 1},
                           {"VALORSAL", TnValor(TnDecimal::DeTexto(valor))}, {"PERCAUMENTO", TnValor(TnDecimal::DeTexto("6"))}});
  }
  // Opens a fresh panel, fills it and processes it. Without erro the run must succeed; with it,
  // the message is handed to the caller to check.
  TnRuvDPAjustarCodigoDissidioFuncSalario& Rodar(const char* dissidio = "1", std::string* erro = nullptr) {
    // An instance left from an earlier run is destroyed so that its parameters and rows do not
    // carry over. The lookup name is the class name without its leading T.
    if (auto* aberto = FindGlobalDataModule(std::string(kClasseAjustarCodigoDissidio).substr(1)))
      InstanciasDM(Contexto()).DestruirDM(aberto);
    auto& p = Abrir<TnRuvDPAjustarCodigoDissidioFuncSalario>(kClasseAjustarCodigoDissidio);
    // The union is not set here because its expression fills it from the raise. The interval 1-3
    // takes in contract 1.
    for (const auto& [alias, texto] : std::vector<std::pair<const char*, const char*>>{
             {"pCodigoSindDissidioEmp", dissidio}, {"pDataAlteracao", "01/05/2025"},
             {"pDataInicialEfeito", "01/03/2025"}, {"pMotivo", "3"}, {"pCodigoEmpresa", "1"}, {"pFuncs", "1-3"}})
      p.DefinirParametro(alias, texto);
    const std::string e = Erro([&] { p.Processar(); });
    if (erro) *erro = e;
    else EXPECT_EQ(e, "");
    return p;
  }
  // Writes the grid as text, with commas between fields and a semicolon after each row, so an
  // empty grid gives an empty string. AntecSal is not included.
  static std::string Listados(TnRuvDPAjustarCodigoDissidioFuncSalario& p) {
    std::string r;
    TnClientDataSet& ds = p.Resultado();
    for (ds.First(); !ds.Eof(); ds.Next())
      for (const char* c : {"AplicarReajuste", "CodigoEmpresa", "NomeEmpresa", "CodigoFuncContr", "NomeFunc",
                            "DataInicial", "DataEfeito", "Sequencial", "CodigoMotivo", "DescrMotivo", "TipoSalario",
                            "DescrTipoSalario", "SalarioAtual", "CodigoSindDissidio"})
        r += ds.FieldByName(c).ComoString() + (std::string(c) == "CodigoSindDissidio" ? ";" : ",");
    return r;
  }
  // Shows a null code as nothing: "1,;" is sequence 1 without code, and "1,1;" is the same row
  // carrying raise 1.
  std::string Codigos() {
    return Linhas("SELECT SEQ, CODIGOSINDDISSIDIOEMP FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 "
                  "AND DATAINICIAL = '2025-05-01' ORDER BY SEQ");
  }
};

// The union comes from the raise and goes with it.
TEST_P(AjusteCodigoDissidioTeste, SindicatoDoDissidio) {
  auto& p = Rodar();
  EXPECT_EQ(p.GetControlValues("pCodigoSindicato"), "1");
  EXPECT_FALSE(p.Param("pCodigoSindicato").Enabled());
  p.DefinirParametro("pCodigoSindDissidioEmp", "");
  EXPECT_EQ(p.GetControlValues("pCodigoSindicato"), "");
}

// A company the raise does not reach is refused before anything is listed.
TEST_P(AjusteCodigoDissidioTeste, EmpresaNaoVinculadaAoDissidio) {
  // Seeded with no SINDDISSIDIOEMPRESA row, so the lookup for company 1 fails although the raise
  // exists.
  Semear("SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", 2}, {"DESCRICAO", "Outro"}, {"CODIGOSINDICATO", 1},
                          {"COMPETINI", Dia("2025-03-01")}, {"COMPETFIM", Dia("2025-04-01")}});
  std::string erro;
  auto& p = Rodar("2", &erro);
  EXPECT_EQ(erro, kMsgEmpresaNaoVinculadaDissidio);
  EXPECT_TRUE(p.Resultado().IsEmpty());
}

// Ana's readjusted row is listed while it has no code; ticked and applied
// it takes the raise's, and a second run lists nothing.
TEST_P(AjusteCodigoDissidioTeste, ListaMarcaEEfetiva) {
  auto& p = Rodar();
  const std::string nome = Linhas("SELECT P.NOMEFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
                                  "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = 1");
  const std::string empresa = Linhas("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 1");
  const std::string motivo = Linhas("SELECT DESCRMOTIVO FROM MOTIVO WHERE CODIGOMOTIVO = 3");
  // Linhas ends each row with a semicolon, which has to go before the value is set among the
  // commas.
  const auto semPonto = [](std::string s) { return s.substr(0, s.size() - 1); };
  EXPECT_EQ(Listados(p), "0,1," + semPonto(empresa) + ",1," + semPonto(nome) + ",01/05/2025,01/03/2025,1,3," +
                             semPonto(motivo) + ",1,Mensal,3180.00,1;");
  p.MarcarLinhas(kGradeAjusteDissidio, {0}, true);
  ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaEfetivarAjuste); }), "");
  EXPECT_EQ(Codigos(), "1,1;");
  EXPECT_NE(p.Mensagens().EmTexto().find(kMsgAjusteConcluido), std::string::npos) << p.Mensagens().EmTexto();
  EXPECT_TRUE(p.Resultado().IsEmpty());
  // The second run uses the same panel values, and the row drops out only because its code is no
  // longer null.
  EXPECT_EQ(Listados(Rodar()), "");
}

// Nothing ticked: nothing written, and still a success; an empty result
// does nothing at all.
TEST_P(AjusteCodigoDissidioTeste, NadaMarcadoNaoGravaMasConclui) {
  auto& p = Rodar();
  ASSERT_FALSE(p.Resultado().IsEmpty());
  ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaEfetivarAjuste); }), "");
  EXPECT_EQ(Codigos(), "1,;");
  EXPECT_NE(p.Mensagens().EmTexto().find(kMsgAjusteConcluido), std::string::npos);
  // Cleared so that the silence of the second call can be seen. The first call emptied the grid,
  // so this one returns at the guard.
  p.LimparMsgTreeLista();
  ASSERT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaEfetivarAjuste); }), "");
  EXPECT_EQ(p.Mensagens().EmTexto().find(kMsgAjusteConcluido), std::string::npos);
}

// A row the update cannot write (a code beyond the column) undoes the
// whole adjustment: no row keeps a code.
TEST_P(AjusteCodigoDissidioTeste, FalhaNaAtualizacaoNaoDeixaNadaGravado) {
  Reajuste(2, "3200.00");
  auto& p = Rodar();
  TnClientDataSet& ds = p.Resultado();
  ASSERT_EQ(ds.RecordCount(), 2);
  p.MarcarLinhas(kGradeAjusteDissidio, {0, 1}, true);
  // The bad code goes into the last row, so a valid update for sequence 1 comes before the failing
  // one and the case shows that it is undone.
  ds.Last();
  ds.Edit();
  TnField& codigo = ds.FieldByName("CodigoSindDissidio");
  // The grid declares this column read-only, so the test has to open it before writing.
  codigo.ReadOnly = false;
  // Fits the grid's 64-bit field but is above 2147483647, the largest signed 32-bit integer.
  codigo.DefinirValor(TnValor(std::int64_t{3000000000}));
  ds.Post();
  ds.First();
  EXPECT_EQ(Erro([&] { p.ExecutarFerramenta(kFerramentaEfetivarAjuste); }), kMsgErroAtualizacaoSalarios);
  // Both sequences are still without code, including the one whose own update was valid.
  EXPECT_EQ(Codigos(), "1,;2,;");
  EXPECT_EQ(p.Mensagens().EmTexto().find(kMsgAjusteConcluido), std::string::npos);
}

// TEST_P only defines the cases; they run once the fixture is instantiated.
TAVIREL_NOS_DOIS_MOTORES(AjusteCodigoDissidioTeste);

}  // namespace
}  // namespace nRuvDPAjustarCodigoDissidioFuncSalario_U_test
}  // namespace corvane
