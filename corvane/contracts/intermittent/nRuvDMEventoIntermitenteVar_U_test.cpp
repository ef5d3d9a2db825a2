#include "nRuvDMEventoIntermitenteVar_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "corvane/payitems/nRuvDMCadEventoBase_U.h"
#include "nRuvDMEventoIntermitenteVarConvocacao_U.h"
#include "nRuvDMEventoIntermitenteVarEvento_U.h"
#include "nRuvDMEventoIntermitenteVarFuncionario_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nDatasConvocacao_U.h"
#include "platform/payroll/rules/nRuvOMascEvento_U.h"

namespace corvane {
namespace nRuvDMEventoIntermitenteVar_U_test {

using namespace fw;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// The demo school (company 20): Íris (contract 2002) convoked also for a
// long convocation, 20/01/2025 to 10/03/2025 (code 2), and pay items of
// procedure 75, of a plain value, of hours (kind 1) and of procedure 20
// (both reference and value).
class EventoIntermitenteVarTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(20, 201, "01/01/2025", "31/12/2025");
    Esvaziar({"EVENTOINTERMITENTEVAR"});
    Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 20}, {"CODIGOCONVOCACAO", 2},
                                      {"DESCRICAO", std::string("Temporada")},
                                      {"DATAINICIAL", Data("20/01/2025")}, {"DATAFINAL", Data("10/03/2025")}});
    Semear("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2002}, {"CODIGOCONVOCACAO", 2},
                                     {"DATACONVOCACAO", Data("20/01/2025")}, {"DATAPAGAMENTO", Data("31/01/2025")},
                                     {"SITUACAO", 0}, {"STATUS", 2}});
    for (const auto& [codigo, proced, tipo] :
         {std::tuple{4951, 75, 2}, std::tuple{4952, 5, 2}, std::tuple{4953, 2, 1}, std::tuple{4954, 20, 2}})
      Semear("EVENTO", {{"CODIGOEVENTO", codigo}, {"DESCREVENTO", "Evento " + std::to_string(codigo)},
                        {"CODIGOPROCED", proced}, {"REFEREVENTO", tipo}, {"CODIGOESTRUT", std::string("01.01.02.01")},
                        {"TIPOEVENTO", 1}});
  }
  template <class T>
  T& Tela(const char* classe, const char* parametros = "") {
    return dynamic_cast<T&>(InstanciasDM(Contexto()).CriarDM(classe, nullptr, {}, parametros));
  }
  TnRuvDMEventoIntermitenteVarFuncionario& PorFuncionario(const char* parametros = "") {
    return Tela<TnRuvDMEventoIntermitenteVarFuncionario>("TnRuvDMEventoIntermitenteVarFuncionario", parametros);
  }
  static TnParesCampo Linha(const char* competencia, const char* evento = "4952") {
    return {{"CODIGOCONVOCACAO", "2"}, {"CODIGOEVENTO", evento}, {"COMPET", competencia}, {"VALOREVENTO", "15,00"}};
  }
};

// The competence lies in the months of the worker's convocation: January
// to March for 20/01 to 10/03.
TEST_P(EventoIntermitenteVarTeste, CompetenciaNosMesesDaConvocacao) {
  auto& dm = PorFuncionario();
  ASSERT_EQ(dm.CodigoCabecalho(), 2002);
  const std::string fora = std::string("COMPET: ") + kMsgCompetenciaConvocacao;
  const std::pair<const char*, std::string> casos[] = {
      {"12/2024", fora}, {"04/2025", fora}, {"01/2025", ""}, {"02/2025", ""}, {"03/2025", ""}};
  for (const auto& [competencia, resultado] : casos) {
    SCOPED_TRACE(competencia);
    Esvaziar({"EVENTOINTERMITENTEVAR"});
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, Linha(competencia)); }), resultado);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE, "
                   "REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM EVENTOINTERMITENTEVAR"),
            "20,2002,01/03/2025,1,1,0.00,15.00,2;");
  EXPECT_FALSE(Linhas("SELECT CODIGOUSUARIO, DATAHORALCTO FROM EVENTOINTERMITENTEVAR WHERE DATAHORALCTO IS NOT NULL")
                   .empty());
}

// The convocation typed proposes the month it starts in; procedure 75
// leaves only the reference open.
TEST_P(EventoIntermitenteVarTeste, CompetenciaPropostaEProcedimento75) {
  auto& dm = PorFuncionario();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOCONVOCACAO", "2");
  EXPECT_EQ(ds.FieldByName("COMPET").ComoData(), Data("01/01/2025"));
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 2002);
  DigitarCampo(dm, "CODIGOEVENTO", "4951");
  EXPECT_TRUE(dm.EstadoCampo("REFEREVENTO").enabled);
  EXPECT_FALSE(dm.EstadoCampo("VALOREVENTO").enabled);
  DigitarCampo(dm, "CODIGOEVENTO", "4952");
  EXPECT_FALSE(dm.EstadoCampo("REFEREVENTO").enabled);
  EXPECT_TRUE(dm.EstadoCampo("VALOREVENTO").enabled);
  dm.Cancelar();
  EXPECT_EQ(payroll::ObterCompetConvocacao(20, 2002, 2), Data("01/01/2025"));
  EXPECT_TRUE(payroll::ObterCompetConvocacao(20, 2002, 9).EhZero());
}

// Opened with "pCodigoFuncContr" = 15: only the active company's rows of
// contract 15, and the header stays.
TEST_P(EventoIntermitenteVarTeste, CabecalhoDoChamador) {
  for (const auto& [empresa, contrato] : {std::pair{20, 15}, std::pair{20, 2002}, std::pair{1, 15}})
    Semear("EVENTOINTERMITENTEVAR", {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOEVENTO", 4952},
                                     {"CODIGOCONVOCACAO", 2}, {"COMPET", Data("01/02/2025")},
                                     {"VALOREVENTO", Dec("1.00")}});
  auto& dm = PorFuncionario("pCodigoFuncContr=15");
  EXPECT_EQ(dm.CodigoCabecalho(), 15);
  EXPECT_FALSE(EntradaLivreHabilitada(dm, kSeletorFuncionario));
  auto& ds = dm.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("CODIGOEMPRESA").ComoInteger(), 20);
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 15);
  EXPECT_FALSE(Erro([&] { DigitarCampo(dm, kSeletorFuncionario, "2002"); }).empty());
  EXPECT_EQ(dm.CodigoCabecalho(), 15);
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCCONTR").visible);
}

// The screens' headers, filters and their empty header: the demo's worker
// and convocation to start with; a new row under an empty header goes to
// the header.
TEST_P(EventoIntermitenteVarTeste, CabecalhoDeCadaTela) {
  struct Caso {
    const char* classe;
    const char* entrada;
    int inicial;
    const char* filtro;
    std::string vazio;
  };
  const Caso casos[] = {
      {"TnRuvDMEventoIntermitenteVarFuncionario", kSeletorFuncionario, 2002,
       "CodigoEmpresa = 20 and CodigoFuncContr = 2002  ", kMsgIndicarFuncionarioIntermitente},
      {"TnRuvDMEventoIntermitenteVarConvocacao", kSeletorConvocacaoIntermitente, 1,
       "CodigoEmpresa = 20 and CodigoConvocacao = 1  ", kMsgIndicarConvocacaoIntermitente},
      {"TnRuvDMEventoIntermitenteVarEvento", kSeletorEvento, 0, "CodigoEmpresa = 20 and CodigoEvento = 0  ",
       kMsgIndicarEventoIntermitente},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = Tela<TnRuvDMEventoIntermitenteVar>(c.classe);
    EXPECT_EQ(dm.CodigoCabecalho(), c.inicial);
    EXPECT_EQ(dm.nClientDataSet().FiltroModulo(), c.filtro);
    DigitarCampo(dm, c.entrada, "");
    EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }), std::string(c.entrada) + ": " + c.vazio);
    EXPECT_EQ(dm.CampoFoco(), c.entrada);
    InstanciasDM(Contexto()).DestruirDM(&dm);
  }
}

// The convocation screen: the header's convocation in the row, the worker
// proposing the competence, an empty reference written 0.
TEST_P(EventoIntermitenteVarTeste, PorConvocacao) {
  auto& dm = Tela<TnRuvDMEventoIntermitenteVarConvocacao>("TnRuvDMEventoIntermitenteVarConvocacao");
  DigitarCampo(dm, kSeletorConvocacaoIntermitente, "2");
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOCONVOCACAO").ComoInteger(), 2);
  EXPECT_EQ(dm.CampoFoco(), "");
  DigitarCampo(dm, "CODIGOFUNCCONTR", "2002");
  EXPECT_EQ(ds.FieldByName("COMPET").ComoData(), Data("01/01/2025"));
  dm.Cancelar();
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{"CODIGOFUNCCONTR", "2002"}, {"CODIGOEVENTO", "4952"}, {"VALOREVENTO", "3,00"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOCONVOCACAO, COMPET, REFEREVENTO, VALOREVENTO FROM EVENTOINTERMITENTEVAR"),
            "2,01/01/2025,0.00,3.00;");
  // The header emptied as the row is typed (the command line's NAME=VALUE).
  EXPECT_EQ(Erro(dm, [&] {
              IncluirRegistro(dm, {{kSeletorConvocacaoIntermitente, ""}, {"CODIGOFUNCCONTR", "2002"},
                                   {"CODIGOEVENTO", "4951"}, {"REFEREVENTO", "1,00"}});
            }),
            std::string(kSeletorConvocacaoIntermitente) + ": " + kMsgIndicarConvocacaoIntermitente);
}

// The reference of an hours item as the company counts hours: "8,30" is
// eight hours thirty minutes, or with centesimal hours eight hours and
// thirty hundredths; "8:30" is always the clerk's eight hours thirty
// minutes. It is kept in minutes and shown as time. Procedure 20's
// reference is a plain number, shown with nine decimals.
TEST_P(EventoIntermitenteVarTeste, ReferenciaPelaMascaraDoEvento) {
  struct Caso {
    const char* evento;
    const char* horaCent;
    const char* texto;
    std::string resultado;  // the stored reference, or the refusal
    int tipoData;
  };
  const std::string invalida = std::string("REFEREVENTO: ") + payroll::kMsgReferenciaHoraInvalida;
  const Caso casos[] = {
      {"4953", "0", "8:30", "510.00", payroll::kTipoDataHoraMinuto},
      {"4953", "1", "8:30", "510.00", payroll::kTipoDataHoraCentesimal},
      {"4953", "0", "8,30", "510.00", payroll::kTipoDataHoraMinuto},
      {"4953", "0", "8.30", "510.00", payroll::kTipoDataHoraMinuto},
      {"4953", "1", "8,30", "498.00", payroll::kTipoDataHoraCentesimal},
      {"4953", "1", "8.5", "510.00", payroll::kTipoDataHoraCentesimal},
      {"4953", "0", "10", "600.00", payroll::kTipoDataHoraMinuto},
      {"4953", "0", "8,75", invalida + "8,75", payroll::kTipoDataHoraMinuto},
      {"4953", "0", "8:75", invalida + "8:75", payroll::kTipoDataHoraMinuto},
      {"4954", "0", "1,5", "1.50", payroll::kTipoDataNumero},
      {"4954", "1", "12", "12.00", payroll::kTipoDataNumero},
  };
  auto& dm = PorFuncionario();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.evento) + " " + c.texto + " gHoraCent " + c.horaCent);
    Contexto().SetarValorExternalVar("gHoraCent", c.horaCent);
    Esvaziar({"EVENTOINTERMITENTEVAR"});
    const std::string erro = Erro(dm, [&] {
      IncluirRegistro(dm, {{"CODIGOCONVOCACAO", "2"}, {"CODIGOEVENTO", c.evento}, {"COMPET", "02/2025"},
                           {"REFEREVENTO", c.texto}});
    });
    if (erro.empty())
      EXPECT_EQ(Linhas("SELECT REFEREVENTO FROM EVENTOINTERMITENTEVAR"), c.resultado + ";");
    else
      EXPECT_EQ(erro, c.resultado);
    EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").TipoHora(), c.tipoData);
    EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").DisplayFormat(), c.tipoData == 0 ? "#,##0.000000000" : "");
    if (!erro.empty()) dm.Cancelar();
  }
  // The stored minutes read as time, as the company counts hours.
  Contexto().SetarValorExternalVar("gHoraCent", "0");
  Esvaziar({"EVENTOINTERMITENTEVAR"});
  IncluirRegistro(dm, {{"CODIGOCONVOCACAO", "2"}, {"CODIGOEVENTO", "4953"}, {"COMPET", "02/2025"},
                       {"REFEREVENTO", "8:30"}});
  dm.nClientDataSet().First();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("REFEREVENTO").DisplayText(), "08:30");
}

TAVIREL_NOS_DOIS_MOTORES(EventoIntermitenteVarTeste);

}  // namespace
}  // namespace nRuvDMEventoIntermitenteVar_U_test
}  // namespace corvane
