#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nAfastamentosTeste_U.h"
#include "nRuvDMAfastamento_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/bookkeeping/nUtilCompatibMotivoAfastComCategTrab_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nValidaDataEscala_U.h"

namespace corvane {
namespace nChecagensAfastamento_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::kEmpresaDemo;
namespace {

// Demo contract 1: admitted on 01/02/2024, on schedule 1 (no listed days:
// the calendar) since then. Situations of the shipped list: 1 "01", 2 "02",
// 5 Faltas "99", 7 "07", 10 Licença Médica "10" (motive 3), 17 Suspensão "27".
class RuvDMAfastamentoChecagensTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"AFASTAMENTO", "FUNCESTABIL", "ESOCIALMOTIVOAFASTAMENTO", "RESCISAO"});
  }
  void TearDown() override {
    if (!IsSkipped()) ModosHost(Contexto()).http = false;
    TnTesteModulo::TearDown();
  }
  static TnParesCampo Licenca(const char* inicio, const char* situacao, TnParesCampo mais = {}) {
    return LicencaContrato1(inicio, situacao, std::move(mais));
  }
  TnRuvDMAfastamento& Afastamentos() { return Abrir<TnRuvDMAfastamento>("TnRuvDMAfastamento"); }
  // Types and saves; "" when saved.
  std::string Lancar(TnRuvDMAfastamento& dm, const TnParesCampo& pares) {
    return Erro(dm, [&] {
      Digitar(dm, pares);
      dm.Gravar();
    });
  }
  // A stored leave of contract 1, written past the module.
  void SemearLicenca(const char* inicio, int situacao, const char* flag, const char* termino,
                     const char* previsao, std::map<std::string, TnValor> mais = {}) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", TnValor(kEmpresaDemo)},
                                     {"CODIGOFUNCCONTR", TnValor(1)},
                                     {"DATAAFAST", TnValor(Data(inicio))},
                                     {"SEQ", TnValor(1)},
                                     {"CODIGOSIT", TnValor(situacao)},
                                     {"ENVIARDATATERMINOESOCIAL", TnValor(flag)},
                                     {"PERDEVALETRANSP", TnValor("0")},
                                     {"PERDEDSR", TnValor("0")},
                                     {"PERDEFERIAS", TnValor("0")},
                                     {"EXAMERETORNO", TnValor("0")},
                                     {"ORIGEMDADO", TnValor(2)}};
    if (termino) c["DATATERMINO"] = TnValor(Data(termino));
    if (previsao) c["DATAPREVTERMINO"] = TnValor(Data(previsao));
    for (auto& [k, v] : mais) c[k] = v;
    Semear("AFASTAMENTO", c);
  }
  // Situation 903: a sickness leave (type "03", motive 3) whose end option
  // the person chooses and which gives stability.
  void SemearSituacaoDoenca() { SemearSituacao(903, "03", 3, "1"); }
  // Situation 904: the same sickness leave without stability.
  void SemearSituacaoDoencaSemEstabilidade() { SemearSituacao(904, "03", 3); }
  void SemearSituacao(int codigo, const char* tipo, int motivo = 0, const char* geraEstabil = "0") {
    Semear("SITUACAO", {{"CODIGOSIT", TnValor(codigo)}, {"DESCRSIT", TnValor(std::string("Tipo ") + tipo)},
                        {"TIPOSIT", TnValor(tipo)}, {"AFASTAMENTOESOCIAL", TnValor(motivo)},
                        {"PERDEFERIAS", TnValor(4)}, {"HORADIAUTIL", TnValor("0")}, {"TEMPOSERVICO", TnValor("1")},
                        {"AVOSUP15DIAS13", TnValor("0")}, {"HORASMENSAL", TnValor(2)}, {"HORASHORISTA", TnValor(2)},
                        {"TEMPORAIS", TnValor("1")}, {"DIMINUIREFEICAO", TnValor("0")},
                        {"DIMINUIVALETRANSP", TnValor("0")}, {"PAGAADTOSAL", TnValor("1")},
                        {"GERAESTABIL", TnValor(geraEstabil)}, {"PRORROGACONTRATOEXP", TnValor("0")}});
  }
  std::string Gravados() { return Linhas("SELECT DATAAFAST, CODIGOSIT FROM AFASTAMENTO ORDER BY DATAAFAST"); }
  // The only stored leave, of the situation, deleted through the module in
  // the web modes or not, with these answers; what the deletion gave.
  std::string ExcluirUnica(const char* data, int situacao, bool web, const std::vector<std::string>& respostas,
                           TnInterlocutorRoteiro*& roteiro) {
    Esvaziar({"AFASTAMENTO"});
    SemearLicenca(data, situacao, "1", data, nullptr);
    auto& dm = Afastamentos();
    dm.nClientDataSet().Refresh();
    ModosHost(Contexto()).http = web;
    roteiro = &Responder(respostas);
    std::string erro = Erro(dm, [&] {
      dm.nClientDataSet().First();
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
    ModosHost(Contexto()).http = false;
    return erro;
  }
};

// B1: what the module never posts, and the collective-vacation paid leave.
TEST_P(RuvDMAfastamentoChecagensTeste, SituacoesQueOModuloNaoLanca) {
  SemearSituacao(809, "09");
  struct Caso {
    const char* situacao;
    const char* observacao;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", nullptr, "CODIGOSIT: Não pode gerar o afastamento com esta Situação!"},
      {"2", nullptr, "CODIGOSIT: Não pode alterar o afastamento com esta Situação!"},
      {"7", nullptr, "CODIGOSIT: Não pode alterar o afastamento com esta Situação!"},
      {"809", "Férias Coletivas",
       "CODIGOSIT: Não pode alterar o afastamento de Licença Remunerada referente Férias Coletivas!"},
      {"809", "Férias Coletivas   ",
       "CODIGOSIT: Não pode alterar o afastamento de Licença Remunerada referente Férias Coletivas!"},
      {"809", "  Férias Coletivas", ""},  // leading blanks: another text
  };
  auto& dm = Afastamentos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + (c.observacao ? c.observacao : ""));
    // The fixed situations ("01", "07") keep their ends closed; the others
    // take the end after the option.
    TnParesCampo mais;
    if (std::string(c.situacao) != "1" && std::string(c.situacao) != "7")
      mais = {{"ENVIARDATATERMINOESOCIAL", "1"}, {"DATATERMINO", "07/05/2025"}};
    if (c.observacao) mais.push_back({"OBSERV", c.observacao});
    EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", c.situacao, mais)), c.erro);
  }
  EXPECT_EQ(Gravados(), "05/05/2025,809;");
}

// B1 runs at posting, before the validation's end-date rules.
TEST_P(RuvDMAfastamentoChecagensTeste, SuspensaoSemTerminoRecusadaAoLancar) {
  auto& dm = Afastamentos();
  EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", "17")),
            "DATATERMINO: Data de Término não pode ser vazia nas Faltas e Suspensões!");
  EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", "5", {{"ENVIARDATATERMINOESOCIAL", "2"}})),
            "DATAPREVTERMINO: Data de Previsão de Término não pode ser vazia nas Faltas e Suspensões!");
  EXPECT_EQ(Gravados(), "");
}

// C8, C9: the days of a leave fit a 16-bit count.
TEST_P(RuvDMAfastamentoChecagensTeste, PeriodoMuitoLongo) {
  const TnData inicio = Data("05/05/2025");
  struct Caso {
    const char* flag;
    const char* campo;
    int dias;
    std::string erro;
  };
  const Caso casos[] = {
      {"1", "DATATERMINO", 32767,
       "DATATERMINO: Período de afastamento muito longo (estouro de campos) informe uma data de término menor!"},
      {"2", "DATAPREVTERMINO", 32767,
       "DATAPREVTERMINO: Período de afastamento muito longo (estouro de campos) informe uma data de término menor!"},
      {"1", "DATATERMINO", 32766, ""},
  };
  SemearSituacaoDoencaSemEstabilidade();
  auto& dm = Afastamentos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dias);
    EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", "904",
                                 {{"ENVIARDATATERMINOESOCIAL", c.flag},
                                  {c.campo, inicio.SomarDias(c.dias).ParaTextoBR()}})),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT DATATERMINO FROM AFASTAMENTO"), inicio.SomarDias(32766).ParaTextoBR() + ";");
  // An end before the start.
  Esvaziar({"AFASTAMENTO"});
  EXPECT_EQ(Lancar(dm, Licenca("05/06/2025", "10", {{"DATATERMINO", "04/06/2025"}})),
            "DATATERMINO: Data do Término não pode ser menor que a data do Afastamento!");
}

// C6: an absence over the days the schedule gives off asks, the days listed;
// "Não" cancels and drops what was not saved.
TEST_P(RuvDMAfastamentoChecagensTeste, FaltaSobreFolgaDaEscalaPergunta) {
  // Saturday 10/05/2025 a day off on the schedule; Sunday 11/05 not listed: the weekly rest.
  Semear("ESCALADETALHE", {{"CODIGOESCALA", TnValor(1)}, {"DATA", TnValor(Data("10/05/2025"))},
                           {"CODIGOHORARIO", TnValor(997)}});
  const std::string pergunta =
      " O(s) dia(s) 10/05/2025, 11/05/2025 está (ão) Previsto (s) na Escala deste Funcionário como "
      "Folga/Compensação de Jornada ou DSR.\r\nDeseja Confirmar este lançamento?";
  auto& dm = Afastamentos();
  auto& ds = dm.nClientDataSet();
  const TnParesCampo falta = Licenca("09/05/2025", "5", {{"DATATERMINO", "12/05/2025"}});

  auto& nao = Responder({"Não"});
  EXPECT_EQ(Lancar(dm, falta), kCancelado);
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, pergunta);
  EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(ds.ChangeCount(), 0);

  ModosHost(Contexto()).http = true;
  Responder({"Não"});
  EXPECT_EQ(Lancar(dm, falta), "Lançamento cancelado pelo usuário!");
  ModosHost(Contexto()).http = false;

  auto& sim = Responder({"Sim"});
  EXPECT_EQ(Lancar(dm, falta), "");
  EXPECT_EQ(sim.Perguntas().size(), 1u);
  EXPECT_EQ(Gravados(), "09/05/2025,5;");

  // A working week asks nothing; in import mode nothing is asked.
  auto& nada = Responder();
  EXPECT_EQ(Lancar(dm, Licenca("13/05/2025", "5", {{"DATATERMINO", "16/05/2025"}})), "");
  dm.SetImportacao(true);
  EXPECT_EQ(Lancar(dm, Licenca("17/05/2025", "5", {{"DATATERMINO", "18/05/2025"}})), "");
  dm.SetImportacao(false);
  EXPECT_TRUE(nada.Perguntas().empty());
}

// The rule of the schedule's days: the listed kinds, the calendar's Sunday
// for unlisted days, the table's holidays over everything.
TEST_P(RuvDMAfastamentoChecagensTeste, DiasSemJornadaDaEscala) {
  Semear("ESCALADETALHE", {{"CODIGOESCALA", TnValor(1)}, {"DATA", TnValor(Data("10/05/2025"))},
                           {"CODIGOHORARIO", TnValor(997)}});  // Saturday off
  Semear("ESCALADETALHE", {{"CODIGOESCALA", TnValor(1)}, {"DATA", TnValor(Data("18/05/2025"))},
                           {"CODIGOHORARIO", TnValor(1)}});  // a worked Sunday
  Semear("FERIADO", {{"CODIGOTABFERIADO", TnValor(77)}, {"DATAFERIADO", TnValor(Data("14/05/2025"))}});
  const payroll::TnValidaDataEscala escala;
  std::vector<std::string> dias;
  for (TnData d : escala.DiasSemJornada(1, 77, Data("09/05/2025"), Data("18/05/2025"))) dias.push_back(d.ParaTextoBR());
  EXPECT_EQ(dias, (std::vector<std::string>{"10/05/2025", "11/05/2025", "14/05/2025"}));
  // A contract without a schedule on the end.
  Esvaziar({"FUNCESCALA"});
  auto& dm = Afastamentos();
  EXPECT_EQ(Lancar(dm, Licenca("12/05/2025", "5", {{"DATATERMINO", "12/05/2025"}})),
            "Escala não encontrada para funcionário!");
}

// C14: in import mode an enabled end left empty becomes 31/12/2100.
TEST_P(RuvDMAfastamentoChecagensTeste, ImportacaoCompletaOTerminoVazio) {
  auto& dm = Afastamentos();
  dm.SetImportacao(true);
  // An import that leaves the forecast end open beside the end: the
  // validation fills the empty one.
  dm.nClientDataSet().Append();
  for (const auto& [campo, valor] : Licenca("05/05/2025", "10", {{"DATATERMINO", "07/05/2025"}}))
    DigitarCampo(dm, campo, valor);
  dm.EdEnabledField("DATAPREVTERMINO", true);
  EXPECT_EQ(Erro([&] { dm.ValidarDado(); }), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAPREVTERMINO").ComoString(), "31/12/2100");
  dm.nClientDataSet().Cancel();
  dm.EdEnabledField("DATAPREVTERMINO", false);
  EXPECT_EQ(Lancar(dm, Licenca("05/06/2025", "10", {{"DATATERMINO", "07/06/2025"}})), "");
  EXPECT_EQ(Linhas("SELECT DATAAFAST, DATATERMINO, DATAPREVTERMINO FROM AFASTAMENTO ORDER BY DATAAFAST"),
            "05/06/2025,07/06/2025,;");
}

// C15: the situation's eSocial motive in force on the start.
TEST_P(RuvDMAfastamentoChecagensTeste, VigenciaDoMotivoeSocial) {
  const std::string fora =
      "No cadastro da Situação o tipo de Afastamento do eSocial vinculado está fora do período de vigência. Revise "
      "ou altere a situação que está sendo utilizada.";
  struct Caso {
    const char* inicio;
    const char* termino;
    std::string erro;
  };
  const Caso casos[] = {
      {"01/01/2014", nullptr, ""},       // the table's first rows: always
      {"01/01/2026", nullptr, fora},     // not yet in force
      {"01/01/2014", "31/12/2024", fora},  // no longer
      {"01/01/2020", "31/12/2025", ""},
      {nullptr, nullptr, ""},            // no row for the motive
  };
  auto& dm = Afastamentos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio ? c.inicio : "-");
    Esvaziar({"ESOCIALMOTIVOAFASTAMENTO", "AFASTAMENTO"});
    if (c.inicio) {
      std::map<std::string, TnValor> m{{"CODIGOMOTIVOAFASTAMENTO", TnValor(3)},
                                       {"DESCRICAOMOTIVOAFASTAMENTO", TnValor("Doença")},
                                       {"DATAINICIO", TnValor(Data(c.inicio))}};
      if (c.termino) m["DATATERMINO"] = TnValor(Data(c.termino));
      Semear("ESOCIALMOTIVOAFASTAMENTO", m);
    }
    EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", "10", {{"DATATERMINO", "07/05/2025"}})), c.erro);
  }
}

// B5: a leave may start on the end day of a partial-day one after its hours
// (minutes from midnight); not when that one counts missing hours.
TEST_P(RuvDMAfastamentoChecagensTeste, EncadeamentoDeDiaParcial) {
  struct Caso {
    int horasFalta;
    const char* hora;
    std::string erro;
  };
  const Caso casos[] = {
      {0, "780", ""},  // 13:00 after the 12:00 end
      {0, "720", ""},  // right at it
      {0, "600", "HORAAFAST: Período Informado Conflita com um Período já Existente!"},
      {60, "780", "HORAAFAST: Período Informado Conflita com um Período já Existente!"},
  };
  auto& dm = Afastamentos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.hora) + "/" + std::to_string(c.horasFalta));
    Esvaziar({"AFASTAMENTO"});
    SemearLicenca("02/05/2025", 10, "1", "05/05/2025", nullptr,
                  {{"HORATERMINO", TnValor(std::int64_t{720})}, {"QTDEHORAFALTA", TnValor(std::int64_t{c.horasFalta})}});
    EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", "10", {{"HORAAFAST", c.hora}, {"DATATERMINO", "06/05/2025"}})),
              c.erro);
  }
}

// D: each other leave's bound is its effective end. One with only a
// forecast end no longer passes for an open one.
TEST_P(RuvDMAfastamentoChecagensTeste, PeriodoDosOutrosPeloTerminoEfetivo) {
  SemearSituacaoDoencaSemEstabilidade();
  SemearLicenca("01/05/2025", 10, "2", nullptr, "10/05/2025");
  auto& dm = Afastamentos();
  auto& ds = dm.nClientDataSet();
  const auto verificar = [&](const char* inicio, const char* flag, const char* termino) {
    ds.Append();
    for (const auto& [campo, valor] : Licenca(inicio, "904", {{"SEQ", "2"}, {"ENVIARDATATERMINOESOCIAL", flag}}))
      DigitarCampo(dm, campo, valor);
    if (termino) DigitarCampo(dm, std::string(flag) == "2" ? "DATAPREVTERMINO" : "DATATERMINO", termino);
    std::string erro = Erro([&] { dm.Checagens().VerificaDatas(true); });
    ds.Cancel();
    return erro;
  };
  EXPECT_EQ(verificar("20/05/2025", "1", "25/05/2025"), "");
  EXPECT_EQ(verificar("20/05/2025", "2", "25/05/2025"), "");
  EXPECT_EQ(verificar("05/05/2025", "1", "25/05/2025"),
            "DATAAFAST: A data de afastamento digitada está dentro da faixa de período de um afastamento já existente!");
  EXPECT_EQ(verificar("25/04/2025", "1", "03/05/2025"),
            "DATATERMINO: A Data de Término digitada está dentro da faixa de período de um afastamento já existente!");
  EXPECT_EQ(verificar("25/04/2025", "2", "03/05/2025"),
            "DATAPREVTERMINO: A Data de Previsão de Término digitada está dentro da faixa de período de um "
            "afastamento já existente!");
  EXPECT_EQ(verificar("25/04/2025", "1", "15/05/2025"),
            "DATAAFAST: Funcionário possui afastamento cadastrado entre a data de início e término do afastamento "
            "atual!");
  EXPECT_EQ(verificar("25/04/2025", "1", nullptr),
            "Funcionário possui afastamento posterior, não é possível deixar a data Término em branco!");
  // Saved: the later leave goes in.
  EXPECT_EQ(Lancar(dm, Licenca("20/05/2025", "10", {{"SEQ", "2"}, {"DATATERMINO", "25/05/2025"}})), "");
  // A leave with neither end is still an open one.
  Esvaziar({"AFASTAMENTO"});
  SemearLicenca("01/05/2025", 10, "2", nullptr, nullptr);
  EXPECT_EQ(verificar("20/05/2025", "1", "25/05/2025"),
            "DATATERMINO: Funcionário possui um afastamento anterior sem data de Término!");
  EXPECT_EQ(verificar("20/05/2025", "2", "25/05/2025"),
            "DATAPREVTERMINO: Funcionário possui um afastamento anterior sem data de Previsão de Término!");
}

// B6: the stability a leave gives may not overlap another of the contract.
TEST_P(RuvDMAfastamentoChecagensTeste, EstabilidadeSobreposta) {
  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"DATAINICIAL", TnValor(Data("01/03/2025"))}, {"CODIGOESTABIL", TnValor(1)},
                         {"DATAFINAL", TnValor(Data("31/05/2025"))}, {"CODIGOMOTIVO", TnValor(1)},
                         {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
                         {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  const auto estaveis = [&](const char* de, const char* ate, const char* afast, int seq) {
    return !ExecutarSQL(kSQLFuncEstabil06, TnValores{TnValor(kEmpresaDemo), TnValor(1), TnValor(Data(ate)),
                                                     TnValor(Data(de)), TnValor(Data(afast)), TnValor(seq)})
                ->IsEmpty();
  };
  EXPECT_TRUE(estaveis("01/05/2025", "30/06/2025", "05/05/2025", 1));
  EXPECT_TRUE(estaveis("01/01/2025", "01/03/2025", "05/05/2025", 1));
  EXPECT_FALSE(estaveis("01/06/2025", "30/06/2025", "05/05/2025", 1));
  SemearSituacaoDoenca();
  auto& dm = Afastamentos();
  EXPECT_EQ(Lancar(dm, Licenca("05/05/2025", "903",
                               {{"ENVIARDATATERMINOESOCIAL", "1"}, {"DATATERMINO", "07/05/2025"},
                                {"DATAINICIALESTABIL", "08/05/2025"},
                                {"DATAFINALESTABIL", "08/06/2025"}, {"CODIGOESTABIL", "1"}, {"CODIGOMOTIVO", "1"}})),
            "DATAINICIALESTABIL: Funcionário já está estável neste Período!");
  // The stability the same leave gave is its own.
  Esvaziar({"FUNCESTABIL"});
  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                         {"DATAINICIAL", TnValor(Data("01/03/2025"))}, {"CODIGOESTABIL", TnValor(1)},
                         {"DATAFINAL", TnValor(Data("31/05/2025"))}, {"CODIGOMOTIVO", TnValor(1)},
                         {"DATAAFAST", TnValor(Data("05/05/2025"))}, {"SEQAFAST", TnValor(1)},
                         {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
                         {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
  EXPECT_FALSE(estaveis("01/05/2025", "30/06/2025", "05/05/2025", 1));
  EXPECT_TRUE(estaveis("01/05/2025", "30/06/2025", "05/05/2025", 2));
}

// A: the questions before a deletion; "Não" keeps the leave.
TEST_P(RuvDMAfastamentoChecagensTeste, ConfirmacoesDaExclusao) {
  const std::string ferias = "Afastamentos Atenção, Afastamento de Férias! Deseja excluir mesmo assim?";
  const std::string coletivas =
      "Afastamentos Atenção, Afastamento de Licença Remunerada referente Férias Coletivas! Deseja excluir mesmo "
      "assim?";
  const std::string demitido =
      "Atenção! Funcionário demitido.\rPara evitar divergências recomendamos que a rescisão seja recalculada após a "
      "exclusão do afastamento.\rConfirma a exclusão do afastamento?";
  struct Caso {
    int situacao;
    bool web;
    std::vector<std::string> respostas;
    std::vector<std::string> perguntas;
    std::string erro;
  };
  const Caso casos[] = {
      {2, false, {"Não"}, {ferias}, kCancelado},
      {2, true, {"Não"}, {ferias}, "Operação cancelada pelo usuário!"},
      {17, false, {"Não"}, {coletivas}, kCancelado},
      {2, false, {"Sim"}, {ferias}, ""},
      {10, false, {}, {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.situacao) + (c.web ? " web" : ""));
    TnInterlocutorRoteiro* roteiro = nullptr;
    EXPECT_EQ(ExcluirUnica("05/05/2025", c.situacao, c.web, c.respostas, roteiro), c.erro);
    std::vector<std::string> feitas;
    for (const auto& p : roteiro->Perguntas()) feitas.push_back(p.texto);
    EXPECT_EQ(feitas, c.perguntas);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO"), c.erro.empty() ? "0;" : "1;");
  }
}

// A1: a dismissed worker's leaves; the termination's own is the termination's.
TEST_P(RuvDMAfastamentoChecagensTeste, ExclusaoDeFuncionarioDemitido) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(kEmpresaDemo)}, {"CODIGOFUNCCONTR", TnValor(1)},
                      {"DATARESC", TnValor(Data("30/06/2025"))}});
  const std::string vinculado =
      "Afastamento vinculado ao cadastro da rescisão. Para excluir este afastamento é necessário excluir a rescisão.";
  struct Caso {
    int situacao;
    bool web;
    std::vector<std::string> respostas;
    std::string erro;
    std::size_t perguntas;
  };
  const Caso casos[] = {
      {7, true, {}, vinculado, 0},
      {7, false, {}, kCancelado, 0},  // shown in an error box
      {10, true, {"Não"}, "Operação cancelada pelo usuário!", 1},
      {10, false, {"Sim"}, "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.situacao) + (c.web ? " web" : ""));
    TnInterlocutorRoteiro* roteiro = nullptr;
    EXPECT_EQ(ExcluirUnica("30/06/2025", c.situacao, c.web, c.respostas, roteiro), c.erro);
    ASSERT_EQ(roteiro->Perguntas().size(), c.perguntas);
    if (c.situacao == 7 && !c.web) {
      ASSERT_EQ(roteiro->Mensagens().size(), 1u);
      EXPECT_EQ(roteiro->Mensagens()[0].texto, vinculado);
      EXPECT_EQ(roteiro->Mensagens()[0].tipo, TnTipoDialogo::Erro);
    }
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO"), c.erro.empty() ? "0;" : "1;");
  }
}

// C18: the motive-by-category rule; a motive the table leaves alone is free.
TEST(AfastamentoChecagens, CompatibilidadeDoMotivoComACategoria) {
  const TnUtilCompatibMotivoAfastComCategTrab tabela(
      {{24, {100, 401}, Data("01/01/2014"), TnData()}, {7, {301}, Data("01/01/2014"), Data("31/12/2020")}});
  struct Caso {
    int motivo, categoria;
    const char* data;
    bool valido;
  };
  const Caso casos[] = {
      {24, 101, "01/05/2025", true},  {24, 105, "01/05/2025", true}, {24, 401, "01/05/2025", true},
      {24, 701, "01/05/2025", false}, {7, 101, "01/05/2019", false}, {7, 101, "01/05/2025", true},
      {3, 701, "01/05/2025", true},   {0, 701, "01/05/2025", true},  {24, 0, "01/05/2025", true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(tabela.ValidarCategeSocial(c.motivo, c.categoria, Data(c.data)), c.valido) << c.motivo << "/" << c.categoria;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMAfastamentoChecagensTeste);

}  // namespace
}  // namespace nChecagensAfastamento_U_test
}  // namespace corvane
