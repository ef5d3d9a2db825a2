#include "nEfeitosReciboFerias_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "nRecibosFeriasTeste_U.h"
#include "nValidacaoReciboFerias_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRuvDPCorrecaoPerAquisSuspensao_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nEfeitosReciboFerias_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

// The receipts as the receipt module applies them: the undoing before the
// row is written, the instalments on a deletion, the effects after it, then
// whatever later step the case adds, all in the save's transaction.
class TstRecibosComEfeitos : public teste::TstRecibos {
 public:
  TnEstadoPeriodoRecibo estado;
  std::unique_ptr<TnEfeitosReciboFerias> efeitos;
  std::function<void()> passoSeguinte;

  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override {
    teste::TstRecibos::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
    if (kind != TnUpdateKind::ukInsert) efeitos->AntesAtualizar(delta, kind);
    if (kind == TnUpdateKind::ukDelete) efeitos->ExcluirParcelasRecibo(delta);
  }
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) override {
    teste::TstRecibos::nDataSetProviderAfterUpdateRecord(delta, kind);
    efeitos->DepoisAtualizar(delta, kind, estado);
    if (passoSeguinte) passoSeguinte();
  }
};

struct TnRecibo {
  int contrato = 2;
  const char* periodo = "03/06/2024";
  const char* inicio = "01/07/2025";
  const char* fim = "30/07/2025";
  const char* diasFerias = "30";
  const char* diasAbono = "0";
  const char* dataAbono = nullptr;
  int concessaoAbono = 2;
  int diasPremio = 0;
  int seq = 1;
  const char* retorno = "31/07/2025";
  const char* percentual = nullptr;
};

// Bruno (contract 2) has his open period 03/06/2024 to 02/06/2025 and no
// receipt; Ana (1) her paid period 01/02/2024 with its receipt and leave
// from 01/07/2025.
// A leave of the demo company's contract, typed (not the receipt's).
class TnTesteAfastamentos : public teste::TnTesteCadastrosGerais {
 protected:
  void Afastamento(int contrato, const char* inicio, int situacao, const char* termino, const char* enviarTermino) {
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", contrato},
                           {"DATAAFAST", Data(inicio)},
                           {"SEQ", 1},
                           {"CODIGOSIT", situacao},
                           {"DATATERMINO", Data(termino)},
                           {"ENVIARDATATERMINOESOCIAL", enviarTermino},
                           {"PERDEFERIAS", "0"}});
  }
};

class EfeitosReciboTeste : public TnTesteAfastamentos {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    dm_ = std::make_unique<TstRecibosComEfeitos>();
    dm_->AfterConstruction();
    dm_->efeitos = std::make_unique<TnEfeitosReciboFerias>(*dm_);
  }
  void TearDown() override {
    dm_.reset();
    TnTesteModulo::TearDown();
  }
  TnClientDataSet& Ds() { return dm_->nClientDataSet(); }

  void Incluir(const TnRecibo& r) {
    TnClientDataSet& ds = Ds();
    ds.Append();
    auto def = [&](const char* campo, TnValor v) { ds.FieldByName(campo).DefinirValor(v); };
    def("CODIGOEMPRESA", 1);
    def("CODIGOFUNCCONTR", r.contrato);
    def("DATAINICIAL", Data(r.periodo));
    def("DATAINICIALFERIAS", Data(r.inicio));
    def("SEQRECIBOFERIAS", r.seq);
    def("DATAFINALFERIAS", Data(r.fim));
    def("DIASFERIAS", Dec(r.diasFerias));
    def("DIASABONO", Dec(r.diasAbono));
    def("DATAABONO", r.dataAbono ? TnValor(Data(r.dataAbono)) : TnValor());
    def("CONCESSAOABONO", r.concessaoAbono);
    def("DIASPREMIO", r.diasPremio);
    def("DATARETORNOFERIAS", Data(r.retorno));
    def("DATAPGTO", Data(r.inicio).SomarDias(-2));
    if (r.percentual) {
      // Calculated by the instalments' process, never typed.
      TnField& percentual = ds.FieldByName("PERCENTUALRECIBOFERIAS");
      percentual.ReadOnly = false;
      percentual.DefinirValor(Dec(r.percentual));
      percentual.ReadOnly = true;
    }
    def("TIPORECIBO", 1);
    def("FORMAGERACAO", 0);
    def("NUMEROPARCELA", 0);
    def("ORIGEMDADO", 2);
    def("CODIGOUSUARIO", 0);
    def("DATAHORALCTO", TnDataHora::Agora());
    dm_->Gravar();
  }
  void NoRecibo(int contrato, const char* inicio, int seq = 1) {
    ASSERT_TRUE(Ds().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIALFERIAS;SEQRECIBOFERIAS",
                            {1, contrato, Data(inicio), seq}));
  }
  void Excluir(int contrato, const char* inicio, int seq = 1) {
    NoRecibo(contrato, inicio, seq);
    Ds().Delete();
    dm_->Gravar();
  }
  // The contract's vacation and prize leaves: "start-end situation;".
  static std::string Afastamentos(int contrato) {
    auto cur = ExecutarSQL(
        "SELECT DATAAFAST, DATATERMINO, CODIGOSIT FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C "
        "AND CODIGOSIT IN (2, 16) ORDER BY DATAAFAST",
        {{"C", contrato}});
    std::string r;
    for (cur->First(); !cur->Eof(); cur->Next())
      r += cur->FieldByName("DATAAFAST").ComoData().ParaTextoBR() + "-" +
           cur->FieldByName("DATATERMINO").ComoData().ParaTextoBR() + " " +
           std::to_string(cur->FieldByName("CODIGOSIT").ComoInteger()) + ";";
    return r;
  }
  // The period: "situation paid/sold faltas afast licrem licmatern servmilit end".
  static std::string Periodo(int contrato, const char* inicio) {
    auto cur = ExecutarSQL(
        "SELECT * FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND "
        "DATAINICIAL = :D",
        {{"C", contrato}, {"D", Data(inicio)}});
    if (cur->IsEmpty()) return "(nenhum)";
    auto i = [&](const char* c) {
      return cur->FieldByName(c).EhNulo() ? std::string("-") : std::to_string(cur->FieldByName(c).ComoInteger());
    };
    auto d = [&](const char* c) { return cur->FieldByName(c).Valor().ComoDecimal(0).ParaTexto(); };
    return i("SITPERIODO") + " " + d("DIASJAPAGOS") + "/" + d("DIASABONO") + " " + i("DIASFALTAS") + " " +
           i("DIASAFAST") + " " + i("DIASLICREM") + " " + i("DIASLICMATERN") + " " + i("DIASSERVMILIT") + " " +
           cur->FieldByName("DATAFINAL").ComoData().ParaTextoBR();
  }
  static TnData LimitePagamento(int contrato, const char* inicio) {
    return PegarValorCampo("PERIODOAQUIS", "DATALIMPGTO",
                           "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                           {{"C", contrato}, {"D", Data(inicio)}})
        .ComoData();
  }
  static std::int64_t Linhas(const char* tabela, const std::string& condicao, const TnParametros& p = {}) {
    return PegarQtdRegistro(tabela, "*", condicao, p);
  }
  // The check of a save that closes the period with these counters.
  void Quitando(int faltas = 0, int afast = 0) {
    dm_->estado = {};
    dm_->estado.validado = true;
    dm_->estado.sitPeriodoAquis = 2;
    dm_->estado.diasFaltas = faltas;
    dm_->estado.diasAfast = afast;
  }

  std::unique_ptr<TstRecibosComEfeitos> dm_;
};

TEST(EfeitosRecibo, PeriodosDeGozoEPremio) {
  struct Caso {
    const char* diasFerias;
    const char* diasAbono;
    const char* dataAbono;
    int premio;
    const char* gozo;     // "start-end", "" none
    const char* premios;  // likewise
  };
  const Caso casos[] = {
      {"20", "10", "01/07/2025", 0, "11/07/2025-30/07/2025", ""},
      {"20", "10", "21/07/2025", 5, "01/07/2025-20/07/2025", "21/07/2025-25/07/2025"},
      {"30", "0", nullptr, 3, "01/07/2025-30/07/2025", "31/07/2025-02/08/2025"},
      {"0", "0", nullptr, 5, "", "01/07/2025-05/07/2025"},
      {"0", "0", nullptr, 0, "", ""},
  };
  auto texto = [](const TnPeriodoAfastamento& p) {
    return p.Vazio() ? std::string() : p.inicio.ParaTextoBR() + "-" + p.termino.ParaTextoBR();
  };
  for (const Caso& c : casos) {
    const TnPeriodoAfastamento gozo = PeriodoGozoRecibo(Data("01/07/2025"), Data("30/07/2025"), Dec(c.diasFerias),
                                                        Dec(c.diasAbono), c.dataAbono ? Data(c.dataAbono) : TnData());
    EXPECT_EQ(texto(gozo), c.gozo) << c.diasFerias << " " << c.diasAbono;
    EXPECT_EQ(texto(PeriodoPremioRecibo(gozo, Data("01/07/2025"), c.premio)), c.premios) << c.premio;
  }
  EXPECT_EQ(InicioAfastamentoeSocialRecibo(Data("01/07/2025"), 0, Dec("10")).ParaTextoBR(), "11/07/2025");
  EXPECT_EQ(InicioAfastamentoeSocialRecibo(Data("01/07/2025"), 1, Dec("10")).ParaTextoBR(), "01/07/2025");
  EXPECT_EQ(InicioAfastamentoeSocialRecibo(Data("01/07/2025"), 2, Dec("0")).ParaTextoBR(), "01/07/2025");
}

// The leaves of a saved first parcel and their eSocial values, by how the
// sold days are taken and the prize days that follow.
TEST_P(EfeitosReciboTeste, AfastamentosDasFeriasEDoPremio) {
  struct Caso {
    TnRecibo recibo;
    const char* afastamentos;
  };
  const Caso casos[] = {
      {{.diasFerias = "20", .diasAbono = "10", .dataAbono = "01/07/2025", .concessaoAbono = 0, .diasPremio = 5},
       "11/07/2025-30/07/2025 2;31/07/2025-04/08/2025 16;"},
      {{.diasFerias = "20", .diasAbono = "10", .dataAbono = "21/07/2025", .concessaoAbono = 1, .diasPremio = 5},
       "01/07/2025-20/07/2025 2;21/07/2025-25/07/2025 16;"},
      {{.fim = "01/07/2025", .diasFerias = "0", .diasPremio = 5}, "01/07/2025-05/07/2025 16;"},
  };
  for (const Caso& c : casos) {
    Quitando();
    Incluir(c.recibo);
    EXPECT_EQ(Afastamentos(2), c.afastamentos) << c.recibo.diasAbono << " " << c.recibo.diasPremio;
    Excluir(2, c.recibo.inicio);
    EXPECT_EQ(Afastamentos(2), "") << "a deletion takes its leaves with it";
  }
  // The eSocial values: the vacation's motive (15) and the prize days' (16,
  // paid leave) with the company's sending value and status.
  Quitando();
  Incluir({.diasFerias = "20", .diasAbono = "10", .dataAbono = "21/07/2025", .concessaoAbono = 1, .diasPremio = 5});
  auto cur = ExecutarSQL(
      "SELECT DATAAFAST, DATATERMINO, CODIGOSIT, SEQ, ORIGEMDADO, ENVIOUAFASTAMENTOESOCIAL, "
      "STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL, PERDEFERIAS FROM AFASTAMENTO WHERE "
      "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOSIT IN (2, 16) ORDER BY DATAAFAST");
  ASSERT_EQ(cur->RecordCount(), 2);
  for (cur->First(); !cur->Eof(); cur->Next()) {
    const int motivo = cur->FieldByName("CODIGOSIT").ComoInteger() == 2 ? 15 : 16;
    const TnData inicio = cur->FieldByName("DATAAFAST").ComoData(), fim = cur->FieldByName("DATATERMINO").ComoData();
    EXPECT_EQ(cur->FieldByName("ENVIOUAFASTAMENTOESOCIAL").Valor().ComoString(),
              std::to_string(ObterValorEnvioAfastamentoeSocial(1, inicio, fim, motivo)));
    EXPECT_EQ(cur->FieldByName("STATUSENVIOESOCIAL").ComoInteger(),
              TRuveSocialS2230StatusEnvio(1, inicio, fim, motivo).ObterStatusEnvio());
    // The demo company sends to eSocial: both leaves go, the prize days
    // too, though their situation names no motive of its own.
    EXPECT_EQ(cur->FieldByName("ENVIOUAFASTAMENTOESOCIAL").Valor().ComoString(), "1");
    EXPECT_EQ(cur->FieldByName("STATUSENVIOESOCIAL").ComoInteger(), kStatusS2230Pendente);
    EXPECT_EQ(cur->FieldByName("ENVIARDATATERMINOESOCIAL").Valor().ComoString(), "1");
    EXPECT_EQ(cur->FieldByName("SEQ").ComoInteger(), 1);
    EXPECT_EQ(cur->FieldByName("ORIGEMDADO").ComoInteger(), 1);
    EXPECT_EQ(cur->FieldByName("PERDEFERIAS").Valor().ComoString(), "0");
  }
  // The receipt's eSocial record: its vacation leave, never the prize days.
  auto registro = AfastamentoeSocialDoRecibo(2, 2, Data("01/07/2025"));
  ASSERT_EQ(registro->RecordCount(), 0) << "another company's contract 2 has no leave";
  registro = AfastamentoeSocialDoRecibo(1, 2, Data("01/07/2025"));
  ASSERT_EQ(registro->RecordCount(), 1);
  EXPECT_EQ(registro->FieldByName("DATATERMINO").ComoData().ParaTextoBR(), "20/07/2025");
  EXPECT_EQ(AfastamentoeSocialDoRecibo(1, 2, Data("21/07/2025"))->RecordCount(), 0);
}

// A change writes the leaves of the new values, over the old ones; a leave
// of the vacation left at the same start takes the new end; a leave of
// another situation there is left as it is, and no second row is written.
TEST_P(EfeitosReciboTeste, AfastamentoJaExistenteNoInicio) {
  Quitando();
  Incluir({.diasFerias = "30", .diasPremio = 2});
  EXPECT_EQ(Afastamentos(2), "01/07/2025-30/07/2025 2;31/07/2025-01/08/2025 16;");
  // The receipt's alimony row follows its payment date.
  Semear("CALCULOPENSAO", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", 2},
                           {"CODIGOBENEF", 1},
                           {"SEQ", 1},
                           {"DATAPGTO", Data("29/06/2025")},
                           {"DATAINICIAL", Data("03/06/2024")},
                           {"DATAINICIALFERIAS", Data("01/07/2025")},
                           {"SEQRECIBOFERIAS", 1}});
  NoRecibo(2, "01/07/2025");
  Ds().Edit();
  Ds().FieldByName("DIASFERIAS").DefinirValor(Dec("20"));
  Ds().FieldByName("DIASABONO").DefinirValor(Dec("10"));
  Ds().FieldByName("DATAABONO").DefinirValor(Data("21/07/2025"));
  Ds().FieldByName("CONCESSAOABONO").DefinirValor(1);
  Ds().FieldByName("DATAPGTO").DefinirValor(Data("27/06/2025"));
  Quitando();
  dm_->Gravar();
  EXPECT_EQ(Afastamentos(2), "01/07/2025-20/07/2025 2;21/07/2025-22/07/2025 16;");
  EXPECT_EQ(PegarValorCampo("CALCULOPENSAO", "DATAPGTO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2").ComoData(),
            Data("27/06/2025"));
  Excluir(2, "01/07/2025");

  // A stale vacation leave at the start (an earlier receipt's, or typed).
  Afastamento(2, "01/07/2025", 2, "05/07/2025", "0");
  Quitando();
  Incluir({});
  EXPECT_EQ(Afastamentos(2), "01/07/2025-30/07/2025 2;");
  EXPECT_EQ(PegarValorCampo("AFASTAMENTO", "ENVIARDATATERMINOESOCIAL",
                            "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND DATAAFAST = :D", {{"D", Data("01/07/2025")}})
                .ComoString(),
            "1");
  Excluir(2, "01/07/2025");

  // A leave of another situation at the start stays, alone.
  Afastamento(2, "01/07/2025", 8, "03/07/2025", "1");
  Quitando();
  Incluir({});
  EXPECT_EQ(Linhas("AFASTAMENTO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND DATAAFAST = :D",
                   {{"D", Data("01/07/2025")}}),
            1);
  EXPECT_EQ(Afastamentos(2), "");
  EXPECT_EQ(AfastamentoeSocialDoRecibo(1, 2, Data("01/07/2025"))->RecordCount(), 0);
}

// The period closed by a saved receipt with the check's counters, kept open
// with zeros, left alone by a save without the check, and reopened by the
// deletion.
TEST_P(EfeitosReciboTeste, PeriodoQuitadoEReaberto) {
  Quitando(3, 5);
  dm_->estado.diasServMilit = 7;
  Incluir({});
  EXPECT_EQ(Periodo(2, "03/06/2024"), "2 30/0 3 5 0 0 7 02/06/2025");
  ASSERT_TRUE(dm_->efeitos->DataLimitePagamento().has_value());
  EXPECT_EQ(LimitePagamento(2, "03/06/2024"), *dm_->efeitos->DataLimitePagamento());
  EXPECT_EQ(PegarValorCampo("PERIODOAQUIS", "ORIGEMDADO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2").ComoInteger(),
            1);

  Excluir(2, "01/07/2025");
  EXPECT_EQ(Periodo(2, "03/06/2024"), "1 0/0 0 0 0 0 0 02/06/2025");
  EXPECT_EQ(dm_->efeitos->DataFimPerAquisAlterada().ParaTextoBR(), "02/06/2025");

  // Kept open: situation 1 and the counters 0.
  Quitando(4);
  dm_->estado.sitPeriodoAquis = 1;
  Incluir({.fim = "20/07/2025", .diasFerias = "20", .retorno = "21/07/2025"});
  EXPECT_EQ(Periodo(2, "03/06/2024"), "1 20/0 0 0 0 0 0 02/06/2025");
  Excluir(2, "01/07/2025");

  // A save whose check did not run (import mode) writes the sums and the
  // limit, and leaves the situation and the counters as they are, even
  // after an earlier save of the same instance closed a period.
  ExecutarSQLDireto(
      "UPDATE PERIODOAQUIS SET DIASFALTAS = 2, DATALIMPGTO = :L WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = 2",
      {{"L", Data("01/01/2000")}});
  dm_->estado = {};
  Incluir({.fim = "20/07/2025", .diasFerias = "20", .retorno = "21/07/2025"});
  EXPECT_EQ(Periodo(2, "03/06/2024"), "1 20/0 2 0 0 0 0 02/06/2025");
  EXPECT_EQ(LimitePagamento(2, "03/06/2024"), *dm_->efeitos->DataLimitePagamento());
  EXPECT_NE(LimitePagamento(2, "03/06/2024"), Data("01/01/2000"));
}

// An instalment receipt changes neither the period nor the leaves; its
// deletion removes its advance rows.
TEST_P(EfeitosReciboTeste, ParcelaNaoMexeNoPeriodo) {
  Quitando();
  Incluir({});
  const std::string periodo = Periodo(2, "03/06/2024"), afastamentos = Afastamentos(2);
  dm_->estado = {};
  Incluir({.seq = 2, .percentual = "50"});
  Semear("VALE", {{"CODIGOEMPRESA", 1},
                  {"CODIGOFUNCCONTR", 2},
                  {"DATAVALE", Data("28/06/2025")},
                  {"SEQ", 1},
                  {"DATAINICIAL", Data("03/06/2024")},
                  {"DATAINICIALFERIAS", Data("01/07/2025")},
                  {"SEQRECIBOFERIAS", 2}});
  Excluir(2, "01/07/2025", 2);
  EXPECT_EQ(Periodo(2, "03/06/2024"), periodo);
  EXPECT_EQ(Afastamentos(2), afastamentos);
  EXPECT_EQ(Linhas("VALE", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 0);
}

// A collective vacation's paid-leave days: their leaves (of the paid-leave
// situation, type "09") at the end of the vacation and the day after go with
// the receipt; another leave of those days (code 9 is bereavement) stays.
// The demo's paid-leave situation is code 21.
TEST_P(EfeitosReciboTeste, LicencaRemuneradaDasColetivasSaiComORecibo) {
  Quitando();
  Incluir({});
  ExecutarSQLDireto("UPDATE RECIBOFERIAS SET DIASREMUN = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  for (const char* dia : {"30/07/2025", "01/08/2025"}) Afastamento(2, dia, 21, "02/08/2025", "1");
  Afastamento(2, "31/07/2025", 9, "31/07/2025", "1");
  dm_->Refresh();
  Excluir(2, "01/07/2025");
  auto restantes = ExecutarSQL(
      "SELECT DATAAFAST, CODIGOSIT FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 "
      "AND CODIGOSIT IN (9, :S) ORDER BY DATAAFAST",
      {{"S", 21}});
  ASSERT_EQ(restantes->RecordCount(), 2);
  EXPECT_EQ(restantes->FieldByName("DATAAFAST").ComoData(), Data("31/07/2025"));
  EXPECT_EQ(restantes->FieldByName("CODIGOSIT").ComoInteger(), 9);
  restantes->Next();
  EXPECT_EQ(restantes->FieldByName("DATAAFAST").ComoData(), Data("01/08/2025"));
}

// The paid leave's span: after the vacation's end up to its last day
// counted with the paid-leave days; none without them.
TEST(EfeitosReciboLicRem, PeriodoDaLicencaRemunerada) {
  const TnData inicio = TnData::DeAnoMesDia(2025, 8, 4), fim = TnData::DeAnoMesDia(2025, 8, 15);
  const TnPeriodoAfastamento p = PeriodoLicRemColetivas(inicio, fim, TnDecimal::DeTexto("12.50"), TnDecimal::DeTexto("7.50"));
  EXPECT_EQ(p.inicio, TnData::DeAnoMesDia(2025, 8, 16));
  EXPECT_EQ(p.termino, TnData::DeAnoMesDia(2025, 8, 23));
  EXPECT_TRUE(PeriodoLicRemColetivas(inicio, fim, TnDecimal(12), TnDecimal()).Vazio());
}

// The deletion of a receipt whose period had been cut short: a later
// period that starts before the standard end goes when it holds no
// receipt; one that holds receipts refuses the deletion, naming it, and
// nothing changes; while other receipts still count days the shorter end and
// the later period stay.
TEST_P(EfeitosReciboTeste, PeriodosPosterioresAoExcluir) {
  auto cortar = [] {
    ExecutarSQLDireto("UPDATE PERIODOAQUIS SET DATAFINAL = :F WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                      {{"F", Data("31/01/2025")}});
  };
  Quitando();
  Incluir({});
  cortar();
  Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 2},
                          {"DATAINICIAL", Data("01/02/2025")},
                          {"DATAFINAL", Data("31/01/2026")},
                          {"SITPERIODO", 1}});
  // It holds a receipt: refused.
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 2},
                          {"DATAINICIAL", Data("01/02/2025")},
                          {"DATAINICIALFERIAS", Data("01/03/2026")},
                          {"SEQRECIBOFERIAS", 1},
                          {"DATAFINALFERIAS", Data("10/03/2026")},
                          {"DATAPGTO", Data("26/02/2026")},
                          {"DIASFERIAS", Dec("10")},
                          {"TIPORECIBO", 1}});
  NoRecibo(2, "01/07/2025");
  Ds().Delete();
  EXPECT_EQ(Erro(*dm_, [&] { dm_->Gravar(); }),
            std::string(kMsgPeriodoPosteriorComRecibos1) + "01/02/2025 a 31/01/2026" + kMsgPeriodoPosteriorComRecibos2);
  EXPECT_EQ(Periodo(2, "03/06/2024"), "2 30/0 0 0 0 0 0 31/01/2025");
  EXPECT_EQ(Afastamentos(2), "01/07/2025-30/07/2025 2;");
  EXPECT_EQ(Linhas("RECIBOFERIAS", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 2);

  // Without it the later period goes and the end comes back.
  ExecutarSQLDireto("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND DATAINICIAL = :D",
                    {{"D", Data("01/02/2025")}});
  dm_->Refresh();
  Excluir(2, "01/07/2025");
  EXPECT_EQ(Periodo(2, "03/06/2024"), "1 0/0 0 0 0 0 0 02/06/2025");
  EXPECT_EQ(Periodo(2, "01/02/2025"), "(nenhum)");

  // Another receipt still counts days in the shortened period: its end and
  // the later period stay.
  Quitando();
  Incluir({.fim = "10/07/2025", .diasFerias = "10", .retorno = "11/07/2025"});
  Quitando();
  Incluir({.inicio = "01/09/2025", .fim = "10/09/2025", .diasFerias = "10", .retorno = "11/09/2025"});
  cortar();
  Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 2},
                          {"DATAINICIAL", Data("01/02/2025")},
                          {"DATAFINAL", Data("31/01/2026")},
                          {"SITPERIODO", 1}});
  Excluir(2, "01/09/2025");
  EXPECT_EQ(Periodo(2, "03/06/2024"), "1 10/0 0 0 0 0 0 31/01/2025");
  EXPECT_NE(Periodo(2, "01/02/2025"), "(nenhum)");
}

// The later instalments go with the main receipt, with their advances,
// IRRF rows and open debts; a failure of any of the deletions leaves every
// instalment and its rows in place.
TEST_P(EfeitosReciboTeste, ExclusaoDasParcelasTudoOuNada) {
  auto semear = [this] {
    for (int seq : {2, 3}) {
      Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                              {"CODIGOFUNCCONTR", 2},
                              {"DATAINICIAL", Data("03/06/2024")},
                              {"DATAINICIALFERIAS", Data("01/07/2025")},
                              {"SEQRECIBOFERIAS", seq},
                              {"DATAFINALFERIAS", Data("30/07/2025")},
                              {"DATAPGTO", Data("29/06/2025")},
                              {"PERCENTUALRECIBOFERIAS", Dec("50")},
                              {"TIPORECIBO", 1}});
      Semear("VALE", {{"CODIGOEMPRESA", 1},
                      {"CODIGOFUNCCONTR", 2},
                      {"DATAVALE", Data("28/06/2025")},
                      {"SEQ", seq},
                      {"DATAINICIAL", Data("03/06/2024")},
                      {"DATAINICIALFERIAS", Data("01/07/2025")},
                      {"SEQRECIBOFERIAS", seq}});
      Semear("IRRFFOLHA", {{"CODIGOEMPRESA", 1},
                           {"CODIGOFUNCCONTR", 2},
                           {"ORIGEMIRRF", 2},
                           {"SEQ", 90 + seq},
                           {"DATAINICIAL", Data("03/06/2024")},
                           {"DATAINICIALFERIAS", Data("01/07/2025")},
                           {"SEQRECIBOFERIAS", seq}});
    }
  };
  const std::string dasParcelas = "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND SEQRECIBOFERIAS > 1";
  Quitando();
  Incluir({});
  semear();
  dm_->Refresh();

  // The last deletion fails for this engine: nothing of the instalments goes.
  const std::string nome = kSQLDeleteReciboFeriasPagamentosParceladosComSequencia;
  const std::string geral = *PegarSQLNomeado(nome, TnSQLNomeado::kGeral);
  RegistrarSQL(nome, geral);
  RegistrarSQL(nome, TipoCon(),
               "DELETE FROM TABELAQUENAOEXISTE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
               ":CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND "
               "SEQRECIBOFERIAS = :SEQRECIBOFERIAS");
  NoRecibo(2, "01/07/2025");
  Ds().Delete();
  EXPECT_NE(Erro(*dm_, [&] { dm_->Gravar(); }), "");
  RemoverSQL(nome);
  EXPECT_EQ(*PegarSQLNomeado(nome, TipoCon()), geral);
  EXPECT_EQ(Linhas("RECIBOFERIAS", dasParcelas), 2);
  EXPECT_EQ(Linhas("VALE", dasParcelas), 2);
  EXPECT_EQ(Linhas("IRRFFOLHA", dasParcelas), 2);
  EXPECT_EQ(Afastamentos(2), "01/07/2025-30/07/2025 2;");
  EXPECT_EQ(Periodo(2, "03/06/2024"), "2 30/0 0 0 0 0 0 02/06/2025");

  // Now it goes through: the instalments and their rows go.
  dm_->Refresh();
  Excluir(2, "01/07/2025");
  EXPECT_EQ(Linhas("RECIBOFERIAS", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 0);
  EXPECT_EQ(Linhas("VALE", dasParcelas), 0);
  EXPECT_EQ(Linhas("IRRFFOLHA", dasParcelas), 0);
}

// A failure of the save's last step leaves nothing written: neither the
// receipt nor its period, leaves or stability row.
TEST_P(EfeitosReciboTeste, FalhaDoUltimoPassoNaoDeixaNada) {
  const std::string periodo = Periodo(2, "03/06/2024");
  const auto estabilidades = Linhas("FUNCESTABIL", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  Quitando(1, 0);
  dm_->estado.acaoEstabilidade = TnAcaoEstabilidadeFerias::Incluir;
  dm_->estado.diasEstabilidade = 30;
  dm_->estado.codigoEstabil = 1;
  dm_->estado.codigoMotivo = 5;
  dm_->estado.dataRetorno = Data("01/08/2026");
  dm_->passoSeguinte = [] { throw std::runtime_error("falha do último passo"); };
  EXPECT_EQ(Erro(*dm_, [&] { Incluir({.diasPremio = 3}); }), "falha do último passo");
  EXPECT_EQ(Linhas("RECIBOFERIAS", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 0);
  EXPECT_EQ(Periodo(2, "03/06/2024"), periodo);
  EXPECT_EQ(Afastamentos(2), "");
  EXPECT_EQ(Linhas("FUNCESTABIL", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), estabilidades);

  // Without the failure the same save writes all of it.
  dm_->passoSeguinte = nullptr;
  Incluir({.diasPremio = 3});
  EXPECT_EQ(Linhas("RECIBOFERIAS", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 1);
  EXPECT_EQ(Afastamentos(2), "01/07/2025-30/07/2025 2;31/07/2025-02/08/2025 16;");
  EXPECT_EQ(Linhas("FUNCESTABIL", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), estabilidades + 1);
}

// The post-vacation stability row: created, extended, removed on the
// receipt's save, with bound values; a row that would meet another period of
// the contract is not written and the receipt is saved.
TEST_P(EfeitosReciboTeste, EstabilidadeNaGravacao) {
  auto fim = [](const char* inicio) {
    const TnValor v =
        PegarValorCampo("FUNCESTABIL", "DATAFINAL", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAINICIAL = :D",
                        {{"D", Data(inicio)}});
    return v.EhNulo() ? std::string("(nenhuma)") : v.ComoData().ParaTextoBR();
  };
  auto estado = [this](TnAcaoEstabilidadeFerias acao, int dias) {
    Quitando();
    dm_->estado.acaoEstabilidade = acao;
    dm_->estado.diasEstabilidade = dias;
    dm_->estado.codigoEstabil = 1;
    dm_->estado.codigoMotivo = 5;
    dm_->estado.dataRetorno = Data("31/07/2025");
  };
  // Ana's receipt of the demo, saved again with each decision of the check.
  auto gravar = [this] {
    NoRecibo(1, "01/07/2025");
    Ds().Edit();
    Ds().FieldByName("DATAPGTO").DefinirValor(Data("27/06/2025"));
    dm_->Gravar();
  };
  estado(TnAcaoEstabilidadeFerias::Incluir, 30);
  gravar();
  EXPECT_EQ(fim("31/07/2025"), "29/08/2025");
  estado(TnAcaoEstabilidadeFerias::Atualizar, 45);
  gravar();
  EXPECT_EQ(fim("31/07/2025"), "13/09/2025");
  // The return moved: the row leaves the old return for the new one.
  estado(TnAcaoEstabilidadeFerias::ExcluirEAtualizar, 45);
  dm_->estado.dataRetornoAnterior = Data("31/07/2025");
  dm_->estado.dataRetorno = Data("01/08/2025");
  gravar();
  EXPECT_EQ(fim("31/07/2025"), "(nenhuma)");
  EXPECT_EQ(fim("01/08/2025"), "14/09/2025");
  estado(TnAcaoEstabilidadeFerias::Atualizar, 0);
  dm_->estado.dataRetorno = Data("01/08/2025");
  gravar();
  EXPECT_EQ(fim("01/08/2025"), "(nenhuma)");
  // A period of the contract already there meets the new one.
  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", 1},
                         {"DATAINICIAL", Data("10/08/2025")},
                         {"CODIGOESTABIL", 1},
                         {"DATAFINAL", Data("20/08/2025")},
                         {"CODIGOMOTIVO", 5},
                         {"ORIGEMDADO", 2}});
  estado(TnAcaoEstabilidadeFerias::Incluir, 30);
  EXPECT_EQ(Erro(*dm_, gravar), "");
  EXPECT_EQ(fim("31/07/2025"), "(nenhuma)");
  // The removal at the return takes only the row that starts there.
  estado(TnAcaoEstabilidadeFerias::Excluir, 0);
  EXPECT_EQ(Erro(*dm_, gravar), "");
  EXPECT_EQ(fim("10/08/2025"), "20/08/2025");

  // Deleting the receipt takes the row at its return, of the union's
  // stability for vacations.
  ExecutarSQLDireto("DELETE FROM FUNCESTABIL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  Semear("SINDESTABIL",
         {{"CODIGOSIND", 1}, {"CODIGOSIT", 2}, {"CODIGOESTABIL", 1}, {"CODIGOMOTIVO", 5}, {"DIAS", 30}});
  estado(TnAcaoEstabilidadeFerias::Incluir, 30);
  gravar();
  EXPECT_EQ(fim("31/07/2025"), "29/08/2025");
  Excluir(1, "01/07/2025");
  EXPECT_EQ(fim("31/07/2025"), "(nenhuma)");
}

// The deletion undoes the receipt's period and then corrects the
// contract's periods for their leaves: a sickness benefit of more than six
// months inside the period settles it again.
TEST_P(EfeitosReciboTeste, CorrecaoDeSuspensaoAposExclusao) {
  Quitando();
  Incluir({});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", 2},
                         {"DATAAFAST", Data("01/07/2024")},
                         {"SEQ", 1},
                         {"CODIGOSIT", 3},
                         {"DATATERMINO", Data("31/01/2025")},
                         {"DIASLICMEDICA", 15},
                         {"ENVIARDATATERMINOESOCIAL", "1"},
                         {"PERDEFERIAS", "1"}});
  Excluir(2, "01/07/2025");
  // 01/07/2024 + 15 days to 31/01/2025: 200 days.
  EXPECT_EQ(Periodo(2, "03/06/2024"), "5 0/0 0 200 0 0 0 02/06/2025");
}

TAVIREL_NOS_DOIS_MOTORES(EfeitosReciboTeste);

// The correction by itself, on the periods as they stand.
class CorrecaoPerAquisSuspensaoTeste : public TnTesteAfastamentos {};

TEST_P(CorrecaoPerAquisSuspensaoTeste, FamiliasDeAfastamento) {
  auto periodo = [] {
    auto cur = ExecutarSQL(
        "SELECT SITPERIODO, DIASAFAST, DIASLICREM, DIASSERVMILIT, DATAFINAL, DATALIMPGTO FROM "
        "PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3");
    return std::to_string(cur->FieldByName("SITPERIODO").ComoInteger()) + " " +
           std::to_string(cur->FieldByName("DIASAFAST").ComoInteger()) + " " +
           std::to_string(cur->FieldByName("DIASLICREM").ComoInteger()) + " " +
           std::to_string(cur->FieldByName("DIASSERVMILIT").ComoInteger()) + " " +
           cur->FieldByName("DATAFINAL").ComoData().ParaTextoBR() + " " +
           cur->FieldByName("DATALIMPGTO").ComoData().ParaTextoBR();
  };
  // Contract 3: its only period 17/03/2025 to 16/03/2026, open.
  const std::string aberto = periodo();
  ASSERT_EQ(aberto, "1 0 0 0 16/03/2026 15/02/2027");
  Semear("SITUACAO", {{"CODIGOSIT", 91}, {"DESCRSIT", "Licença Remunerada"}, {"TIPOSIT", "16"}, {"PERDEFERIAS", 2}});
  auto afastar = [this](int sit, const char* de, const char* ate) {
    Afastamento(3, de, sit, ate, "1");
  };
  auto limpar = [] { ExecutarSQLDireto("DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3"); };
  struct Caso {
    int sit;
    const char* de;
    const char* ate;
    const char* esperado;
  };
  const Caso casos[] = {
      {91, "01/04/2025", "30/04/2025", "1 0 0 0 16/03/2026 15/02/2027"},   // 30 days: stays open
      {91, "01/04/2025", "01/05/2025", "6 0 31 0 16/03/2026 15/02/2027"},  // 31: settled
      {3, "01/04/2025", "30/09/2025", "1 0 0 0 16/03/2026 15/02/2027"},    // 183: stays open
      {3, "01/04/2025", "01/10/2025", "5 184 0 0 16/03/2026 15/02/2027"},  // 184: settled
      {19, "01/04/2025", "10/04/2025", "1 0 0 10 26/03/2026 25/02/2027"},  // military service: 10 days more
  };
  for (const Caso& c : casos) {
    afastar(c.sit, c.de, c.ate);
    CorrigirPeriodosAquisSuspensao(1, 3);
    EXPECT_EQ(periodo(), c.esperado) << c.sit << " " << c.ate;
    // Run again, nothing changes.
    CorrigirPeriodosAquisSuspensao(1, 3);
    EXPECT_EQ(periodo(), c.esperado) << c.sit << " " << c.ate << " again";
    // The leave gone, a period it had settled opens again.
    limpar();
    CorrigirPeriodosAquisSuspensao(1, 3);
    if (c.sit != 19) {
      EXPECT_EQ(periodo().substr(0, 1), "1") << c.sit;
    }
    ExecutarSQLDireto(
        "UPDATE PERIODOAQUIS SET SITPERIODO = 1, DIASAFAST = 0, DIASLICREM = 0, DIASSERVMILIT = 0, "
        "DATAFINAL = :F, DATALIMPGTO = :L WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3",
        {{"F", Data("16/03/2026")}, {"L", Data("15/02/2027")}});
  }
}

// The process as the receipt runs it: by class name, with its two parameters.
TEST_P(CorrecaoPerAquisSuspensaoTeste, PeloNomeDaClasse) {
  Afastamento(3, "01/04/2025", 3, "01/12/2025", "1");
  auto& dp = Abrir<TnDMPowerParam>(kClasseCorrecaoPerAquisSuspensao);
  dp.Param("pCodigoEmpresa").SetAsInteger(1);
  dp.Param("pCodigoFuncContr").SetAsInteger(3);
  dp.Executar();
  EXPECT_EQ(PegarValorCampo("PERIODOAQUIS", "SITPERIODO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3").ComoInteger(),
            5);
}

TAVIREL_NOS_DOIS_MOTORES(CorrecaoPerAquisSuspensaoTeste);

}  // namespace
}  // namespace nEfeitosReciboFerias_U_test
}  // namespace corvane
