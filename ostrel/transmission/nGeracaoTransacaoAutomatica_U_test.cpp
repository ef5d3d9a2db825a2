// The automatic transactions of the demo company, on rows dated from today:
// experience contracts, notices, leaves and income-tax dependants, the
// flags each controller sets, the alterations it records, and a leave's
// end going out in its S-2230.
#include "nGeracaoTransacaoAutomatica_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nSqlGeracaoTransacaoAutomatica_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"

namespace ostrel {
namespace nGeracaoTransacaoAutomatica_U_test {

using namespace fw;
namespace {

TnData Dia(int deslocamento) { return TnData::Hoje().SomarDias(deslocamento); }

class GeracaoTransacaoAutomaticaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALDADOSS2206", "ESOCIALDADOSS2230", "ESOCIALDADOS", "ESOCIALTRANSACAO", "AFASTAMENTO",
              "FUNCAVISOPREVIO", "DEPENDPERIR"});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  std::string Transacoes(const char* evento) {
    return Linhas(std::string("SELECT OPERACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO = '") +
                  evento + "' ORDER BY CODIGOESOCIALTRANSACAO");
  }
  // An experience contract of 30 + 30 days whose extension falls on the day.
  void ContratoExperiencia(int contrato, TnData prorrogacao, const char* enviou = "0") {
    ExecutarSQLDireto(
        "UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 902, DIACONTREXP = 30, DIAPRORROGCONTREXP = 30, DATAADM = :A, "
        "DATADEM = NULL, ENVIOUPRORROGESOCIAL = :E WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
        {{"A", prorrogacao.SomarDias(-29)}, {"E", enviou}, {"C", contrato}});
  }
  void Aviso(int seq, const char* inicio, TnData data, const char* enviou = "0") {
    Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                               {"COMPLEMENTAR", TnValor(1)}, {"SEQ", TnValor(seq)}, {"INICIOCONTAGEM", TnValor(inicio)},
                               {"DATAAVPREVIO", TnValor(data)}, {"ENVIOUAVISOPREVIOESOCIAL", TnValor(enviou)}});
  }
  // A paid leave (situation 21, eSocial motive 16) of contract 1 from ten
  // days before its end; status null when not given.
  void Afastamento(int seq, TnData termino, TnValor status = {}) {
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                           {"DATAAFAST", TnValor(termino.SomarDias(-10))}, {"SEQ", TnValor(seq)},
                           {"CODIGOSIT", TnValor(21)}, {"ENVIARDATATERMINOESOCIAL", TnValor("1")},
                           {"DATATERMINO", TnValor(termino)}, {"ORIGEMDADO", TnValor(2)},
                           {"ENVIOUAFASTAMENTOESOCIAL", TnValor("0")}, {"STATUSENVIOESOCIAL", status}});
  }
  void Dependente(int codigo, TnData nascimento, const char* parentesco, int idadeLimite) {
    Semear("DEPENDENTE", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                          {"CODIGODEPEND", TnValor(codigo)}, {"NOMEDEPEND", TnValor("Dependente " + std::to_string(codigo))},
                          {"DATANASC", TnValor(nascimento)}, {"PARENTESCO", TnValor(parentesco)},
                          {"IDADELIMIR", TnValor(idadeLimite)}, {"FORMACONTROLEIR", TnValor(2)},
                          {"EHDEPENDENTEIR", TnValor("1")}, {"DATAFIMIR", TnValor(Dia(-1))}});
  }
};

// The day differences of each engine: a date lies within 15 days of today
// from 15 days back to 15 days ahead.
TEST_P(GeracaoTransacaoAutomaticaTeste, DiferencaDeDiasPorMotor) {
  const int tipoCon = Contexto().Conexao().PegarTipoCon();
  for (int dias : {-16, -15, 0, 1, 15, 16}) {
    const TnValor v = PegarValorCampo(Contexto().Conexao(), "EMPRESA E",
                                      TnSqlGeracaoTransacaoAutomatica::DiferencaDias("CAST(:DATA AS DATE)", tipoCon),
                                      "E.CODIGOEMPRESA = 1", {{"HOJE", TnData::Hoje()}, {"DATA", Dia(-dias)}});
    EXPECT_EQ(v.ComoInteger(), dias);
  }
}

// A contract is flagged once the working day of its extension has come,
// within 15 days; one whose extension fell 16 days ago is passed over; the
// flagged one's alteration is recorded as an S-2206.
TEST_P(GeracaoTransacaoAutomaticaTeste, ContratoDeExperienciaProrrogado) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", TnValor(902)}, {"DESCRTIPOCONTR", TnValor("Experiência")},
                          {"TIPOCONTR", TnValor("02")}});
  ContratoExperiencia(2, Dia(-6));
  ContratoExperiencia(3, Dia(-16));
  ContratoExperiencia(4, Dia(1));
  ContratoExperiencia(51, Dia(-5), "1");
  // Today or the nearest working day before it lies within the window; its
  // flag follows the working day of that date.
  ContratoExperiencia(1, Dia(0));
  const bool hojeUtil = payroll::PegarDiaUtil(Dia(0), false, payroll::PegarTabelaFeriado(1, 1, Dia(0)), true, 1) <= Dia(0);
  TneSocialControleContratoExperiencia controle;
  controle.FCodigoEmpresa = 1;
  controle.Processar();
  EXPECT_EQ(controle.Contratos(), std::string(hojeUtil ? "1;" : "") + "2;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, ENVIOUPRORROGESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 "
                   "AND CODIGOFUNCCONTR IN (1, 2, 3, 4, 51) ORDER BY CODIGOFUNCCONTR"),
            std::string(hojeUtil ? "1,1;" : "1,0;") + "2,1;3,0;4,0;51,1;");
  EXPECT_EQ(Transacoes("S-2206"), hojeUtil ? "2,0;2,0;" : "2,0;");
  // The alteration takes effect the day after the experience ends.
  EXPECT_EQ(Linhas("SELECT D.VALOR FROM ESOCIALDADOS D WHERE D.CODIGOEMPRESA = 1 AND D.CAMPO = 'DATAINICIAL' AND "
                   "EXISTS (SELECT 1 FROM ESOCIALDADOS C WHERE C.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                   "C.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO AND C.CAMPO = 'CODIGOFUNCCONTR' AND "
                   "C.VALOR = '2')"),
            Dia(-5).ParaTextoBR() + ";");
}

// A notice counted from the day after is flagged the day after; one counted
// from its own day, on it; none before.
TEST_P(GeracaoTransacaoAutomaticaTeste, AvisoPrevioQueComecou) {
  Aviso(1, "2", Dia(0));
  Aviso(2, "2", Dia(-1));
  Aviso(3, "1", Dia(0));
  Aviso(4, "1", Dia(1));
  Aviso(5, "1", Dia(-30), "1");
  TneSocialControleAvisoPrevioFuturo controle;
  controle.FCodigoEmpresa = 1;
  controle.Processar();
  EXPECT_EQ(Linhas("SELECT SEQ, ENVIOUAVISOPREVIOESOCIAL FROM FUNCAVISOPREVIO ORDER BY SEQ"), "1,0;2,1;3,1;4,0;5,1;");
  // The notice event is not in the layout in force: nothing is recorded.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "0;");
}

// Leaves ended within 15 days are flagged (status 0 kept, anything else 3),
// one ended 20 days ago or ending tomorrow is not; each flagged leave's
// alteration is a scheduled S-2230 keyed by the leave.
TEST_P(GeracaoTransacaoAutomaticaTeste, AfastamentoTerminado) {
  Afastamento(1, Dia(-1));
  Afastamento(2, Dia(-3), TnValor(0));
  Afastamento(3, Dia(-20));
  Afastamento(4, Dia(1));
  Afastamento(5, Dia(-2), TnValor(6));
  TneSocialControleAfastamento controle;
  controle.FCodigoEmpresa = 1;
  controle.Processar();
  EXPECT_EQ(Linhas("SELECT SEQ, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL FROM AFASTAMENTO ORDER BY SEQ"),
            "1,1,3;2,1,0;3,0,;4,0,;5,1,3;");
  EXPECT_EQ(Transacoes("S-2230"), "2,0;2,0;2,0;");

  // The leave ended yesterday began last of the three: its transaction is the last.
  const TnValor codigo = PegarValorCampo(Contexto().Conexao(), "ESOCIALTRANSACAO T", "MAX(T.CODIGOESOCIALTRANSACAO)",
                                         "T.CODIGOEMPRESA = 1 AND T.EVENTO = 'S-2230'");
  ASSERT_FALSE(codigo.EhNulo());
  // Its key as recorded (this program's dictionary holds the generic key
  // table only); its XML is made in the host's test with both libraries.
  auto chave = [&](const char* campo) {
    return PegarValorCampo(Contexto().Conexao(), "ESOCIALDADOS D", "D.VALOR",
                           "D.CODIGOEMPRESA = 1 AND D.CODIGOESOCIALTRANSACAO = :T AND D.CAMPO = :C",
                           {{"T", codigo}, {"C", campo}})
        .ComoString();
  };
  EXPECT_EQ(chave("CODIGOFUNCCONTR") + "," + chave("DATAAFAST") + "," + chave("SEQ"),
            "1," + Dia(-11).ParaTextoBR() + ",1");
}

// A dependant whose income-tax age has passed, or an exclusion period
// covering today, loses the flag; one still counted keeps it, unwritten.
TEST_P(GeracaoTransacaoAutomaticaTeste, DependenteDeImpostoDeRenda) {
  Esvaziar({"DEPENDENTE"});
  Dependente(1, TnData::DeAnoMesDia(2000, 1, 10), "01", 21);   // a son of 26
  Dependente(2, TnData::DeAnoMesDia(1990, 1, 10), "03", 200);  // the spouse: any age
  Dependente(3, TnData::DeAnoMesDia(1990, 1, 10), "03", 200);
  Semear("DEPENDPERIR", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)}, {"CODIGODEPEND", TnValor(3)},
                         {"DATAINICIAL", TnValor(Dia(-40))}, {"DATAFINAL", TnValor(Dia(40))}});
  TneSocialControleDependenteEhDependenteIR controle;
  controle.FCodigoEmpresa = 1;
  controle.Processar();
  EXPECT_EQ(Linhas("SELECT CODIGODEPEND, EHDEPENDENTEIR FROM DEPENDENTE ORDER BY CODIGODEPEND"), "1,0;2,1;3,0;");
}

// The step runs the four controllers for its company.
TEST_P(GeracaoTransacaoAutomaticaTeste, PassoRodaOsQuatroControles) {
  Afastamento(1, Dia(-1));
  Aviso(1, "1", Dia(0));
  TnGeracaoTransacaoAutomatica passo;
  passo.SetCodigoEmpresa(1);
  passo.SetEscrituracao(kEscrituracaoESocial);
  passo.Processar();
  EXPECT_EQ(Linhas("SELECT ENVIOUAFASTAMENTOESOCIAL FROM AFASTAMENTO"), "1;");
  EXPECT_EQ(Linhas("SELECT ENVIOUAVISOPREVIOESOCIAL FROM FUNCAVISOPREVIO"), "1;");
}

// A row due more than 15 days ago and never flagged stays unflagged, and
// the monitor's detail log names it.
TEST_P(GeracaoTransacaoAutomaticaTeste, DevidoForaDaJanelaVaiAoLog) {
  std::vector<std::string> linhas;
  DefinirOuvinteLogMonitor([&](const std::string& l) { linhas.push_back(l); });
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", TnValor(902)}, {"DESCRTIPOCONTR", TnValor("Experiência")},
                          {"TIPOCONTR", TnValor("02")}});
  ContratoExperiencia(3, Dia(-16));
  Afastamento(3, Dia(-20));
  TnGeracaoTransacaoAutomatica passo;
  passo.SetCodigoEmpresa(1);
  passo.Processar();
  DefinirOuvinteLogMonitor({});
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        "Empresa 1: FUNCCONTRATO, contrato 3: a prorrogação do contrato de experiência de " +
                            Dia(-16).ParaTextoBR() + " não foi sinalizado: a data passou há mais de 15 dias.",
                        "Empresa 1: AFASTAMENTO, contrato 1, início " + Dia(-30).ParaTextoBR() +
                            ", sequência 3: o término de " + Dia(-20).ParaTextoBR() +
                            " não foi sinalizado: a data passou há mais de 15 dias."}));
  EXPECT_EQ(Linhas("SELECT ENVIOUAFASTAMENTOESOCIAL FROM AFASTAMENTO"), "0;");
  EXPECT_EQ(Linhas("SELECT ENVIOUPRORROGESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3"),
            "0;");
}

TAVIREL_NOS_DOIS_MOTORES(GeracaoTransacaoAutomaticaTeste);

}  // namespace
}  // namespace nGeracaoTransacaoAutomatica_U_test
}  // namespace ostrel
