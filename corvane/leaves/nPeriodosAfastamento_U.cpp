// The leave's effects on the acquisition periods (nPeriodosAfastamento_U.h).
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "nPeriodosAfastamento_U.h"
#include "nRuvDMAfastamento_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "corvane/calculation/nRuvDMProvisaoFerias_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/employee/nRuvUtilAdmissao_U.h"
#include "corvane/terminations/nSQLRescisaoEfeitos_U.h"
#include "corvane/vacations/nEfeitosReciboFerias_U.h"

namespace corvane {

using namespace fw;

namespace {

// Period situations (SITPERIODO).
constexpr int kAberto = 1;
constexpr int kQuitadoFaltas = 4;
constexpr int kQuitadoAfastamento = 5;
constexpr int kQuitadoLicRemunerada = 6;
// Days of leave a period bears before the leave settles it: six months
// (CLT art. 133 IV) and thirty days of paid leave (art. 133 II).
constexpr int kDiasSeisMeses = 183;
constexpr int kDiasTrinta = 30;
constexpr int kPerdeSeisMeses = 1, kPerdeTrintaDias = 2, kPerdeAcrescimo = 3;

// The period's new row of "PeriodoAquisIns" (the contract's own insert).
constexpr const char* kSQLPeriodoAquisIns = "PeriodoAquisIns";

TnData DataDeAfastamentoPeriodos(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
int InteiroDeAfastamentoPeriodos(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
int DiasEntreAfastamentoPeriodos(TnData de, TnData ate) { return ate.Dias() - de.Dias(); }

// The payment limit of a period ending on `fim`: one year later less 30 days.
TnData LimitePagamento(TnData fim) { return fim.SomarAnos(1).SomarDias(-30); }
// A period at its normal length: one year less a day.
TnData FimNormal(TnData inicio) { return inicio.SomarAnos(1).SomarDias(-1); }

TnValor UsuarioAfastamentoPeriodos() {
  const int u = TnContextoHost::Atual().CodigoUsuario();
  return TnValor(u < 0 ? 0 : u);
}

TnValor Agora() { return TnValor(TnDataHora::Agora()); }

struct TnLicencaLida {
  TnData inicio, fim;
  int diasLicMedica = 0;
};

TnLicencaLida LerLicenca(const TnClientDataSet& ds) {
  TnLicencaLida l{DataDeAfastamentoPeriodos(ds.FieldByName("DATAAFAST").Valor()), DataDeAfastamentoPeriodos(ds.FieldByName("DATATERMINO").Valor())};
  if (const TnField* f = ds.FindField("DIASLICMEDICA")) l.diasLicMedica = InteiroDeAfastamentoPeriodos(f->Valor());
  return l;
}

// The leave's days inside the period counted from `de`; `dentro` tells
// whether the leave ends inside it. Never below 0 (medical-leave days that
// pass the period's end).
int Sobreposicao(TnData de, TnData fimLicenca, const TnPeriodosAfastamento::TnPeriodoLido& p, bool* dentro = nullptr) {
  const TnData primeiro = p.inicio > de ? p.inicio : de;
  const bool terminaDentro = !fimLicenca.EhZero() && fimLicenca <= p.fim;
  if (dentro) *dentro = terminaDentro;
  const TnData ultimo = terminaDentro ? fimLicenca : p.fim;
  return std::max(0, DiasEntreAfastamentoPeriodos(primeiro, ultimo) + 1);
}

// A leave crosses the period when it starts in time and has no end or runs
// more than 183 days past the period's end.
bool Cruza(const TnLicencaLida& l, const TnPeriodosAfastamento::TnPeriodoLido& p) {
  return l.inicio <= p.fim && (l.fim.EhZero() || DiasEntreAfastamentoPeriodos(p.fim.SomarDias(1), l.fim) > kDiasSeisMeses);
}

// The start a six-month or thirty-day leave counts from: after its days of
// medical leave at the employer's charge (Lei 8.213/91 art. 60).
TnData InicioContado(const TnLicencaLida& l) { return l.inicio.SomarDias(l.diasLicMedica); }

TnPeriodosAfastamento::TnPeriodoLido LerPeriodo(const TnClientDataSet& ds) {
  TnPeriodosAfastamento::TnPeriodoLido p;
  p.inicio = DataDeAfastamentoPeriodos(ds.FieldByName("DATAINICIAL").Valor());
  p.fim = DataDeAfastamentoPeriodos(ds.FieldByName("DATAFINAL").Valor());
  p.limite = DataDeAfastamentoPeriodos(ds.FieldByName("DATALIMPGTO").Valor());
  p.situacao = InteiroDeAfastamentoPeriodos(ds.FieldByName("SITPERIODO").Valor());
  p.faltas = InteiroDeAfastamentoPeriodos(ds.FieldByName("DIASFALTAS").Valor());
  p.afast = InteiroDeAfastamentoPeriodos(ds.FieldByName("DIASAFAST").Valor());
  p.licRem = InteiroDeAfastamentoPeriodos(ds.FieldByName("DIASLICREM").Valor());
  p.servMilit = InteiroDeAfastamentoPeriodos(ds.FieldByName("DIASSERVMILIT").Valor());
  return p;
}

// "PeriodoAquisUpd1": the period's situation, counters and dates.
struct TnValoresPeriodo {
  int situacao, faltas, afast, licRem, servMilit;
  TnData fim, limite;
};
void GravarPeriodo(int empresa, int contrato, TnData inicio, const TnValoresPeriodo& v) {
  ExecutarSQLDireto(kSQLPeriodoAquisUpd1,
                    TnValores{TnValor(v.situacao), TnValor(v.faltas), TnValor(v.afast), TnValor(v.licRem),
                              TnValor(v.servMilit), TnValor(v.fim), TnValor(v.limite), UsuarioAfastamentoPeriodos(), Agora(), TnValor(1),
                              TnValor(empresa), TnValor(contrato), TnValor(inicio)});
}

// The days of right the period's absences leave: by the contract type's
// vacation table, or, for a type that names none, by the labour code's scale
// (CLT art. 130), so that a few absences never read as a lost right.
int DireitoFeriasFaltas(int empresa, int contrato, int faltas, TnData inicio) {
  const payroll::TnDireitoFerias d = payroll::DiasDirFerias(empresa, contrato, faltas, inicio);
  return d.semTabela ? payroll::DiasDireitoFeriasCLT(faltas) : d.diasDireito;
}

// A cut for a settling leave without an end: the period's start plus the
// days it bears, or the counted start plus them when that is later, less the
// days of the leaves that ended inside the period.
TnData CorteSemTermino(const TnPeriodosAfastamento::TnPeriodoLido& p, TnData inicioContado, int dias, int diasDentro) {
  const TnData peloPeriodo = p.inicio.SomarDias(dias);
  return (peloPeriodo > inicioContado ? peloPeriodo : inicioContado.SomarDias(dias)).SomarDias(-diasDentro);
}

TnClientDataSet& Reabrir(std::unique_ptr<TnClientDataSet>& cursor, std::string_view sql, const TnValores& valores) {
  if (cursor)
    RefreshSQL(*cursor, valores);
  else
    cursor = ExecutarSQL(sql, valores);
  return *cursor;
}

TnValores ValoresFaixa(int empresa, int contrato, const TnPeriodosAfastamento::TnPeriodoLido& p) {
  return TnValores{TnValor(empresa), TnValor(contrato), TnValor(p.fim), TnValor(p.inicio), TnValor(p.fim),
                   TnValor(p.inicio)};
}

// The leaves of a family inside the period (the statement's range values,
// then `mais`), kept in `cursor`.
TnClientDataSet& LicencasDoPeriodo(std::unique_ptr<TnClientDataSet>& cursor, const std::string& sql, int empresa,
                                   int contrato, const TnPeriodosAfastamento::TnPeriodoLido& p, const TnValores& mais) {
  TnValores valores = ValoresFaixa(empresa, contrato, p);
  valores.insert(valores.end(), mais.begin(), mais.end());
  return Reabrir(cursor, sql, valores);
}

// What the leaves of a family give inside a period.
struct TnContagemPeriodo {
  int contados = 0;      // overlap days
  int dentro = 0;        // ... of the leaves that end inside the period
  TnData fimDentro;      // the end of the last leave ending inside
  TnData maiorFim;       // the latest end of any leave
  bool cruza = false;    // a leave runs on past the period
  TnData fimCruzamento;  // the end of the last crossing leave that has one
};

// `descontarLicMedica`: counted from after the medical-leave days.
TnContagemPeriodo Contar(TnClientDataSet& licencas, const TnPeriodosAfastamento::TnPeriodoLido& p,
                         bool descontarLicMedica) {
  TnContagemPeriodo c;
  for (licencas.First(); !licencas.Eof(); licencas.Next()) {
    const TnLicencaLida a = LerLicenca(licencas);
    bool terminaDentro = false;
    const int dias = Sobreposicao(descontarLicMedica ? InicioContado(a) : a.inicio, a.fim, p, &terminaDentro);
    c.contados += dias;
    if (terminaDentro) {
      c.dentro += dias;
      c.fimDentro = a.fim;
    }
    if (!a.fim.EhZero() && a.fim > c.maiorFim) c.maiorFim = a.fim;
    if (Cruza(a, p)) {
      c.cruza = true;
      if (!a.fim.EhZero()) c.fimCruzamento = a.fim;
    }
  }
  return c;
}

// The days the leaves that add their time give.
int DiasAcrescidos(TnClientDataSet& licencas) {
  int dias = 0;
  for (licencas.First(); !licencas.Eof(); licencas.Next()) {
    const TnLicencaLida a = LerLicenca(licencas);
    if (!a.fim.EhZero()) dias += DiasEntreAfastamentoPeriodos(a.inicio, a.fim) + 1;
  }
  return dias;
}

}  // namespace

// ---------------------------------------------------------------- the row

// A crossing leave sets the crossing flag; one with an end makes the day
// after the period the cut and its end the crossing end.
void TnPeriodosAfastamento::MarcarCruzamento(bool cruza, TnData fimCruzamento, bool& cruzamento) {
  if (!cruza) return;
  cruzamento = true;
  if (fimCruzamento.EhZero()) return;
  rv_.corte = rv_.periodo.fim.SomarDias(1);
  rv_.fimCruzamento = fimCruzamento;
}

TnPeriodosAfastamento::TnLinhaEfeito TnPeriodosAfastamento::LinhaDoDelta(const TnDelta& delta) const {
  const auto antigo = [&](const char* campo) {
    const int i = delta.IndiceCampo(campo);
    return i < 0 ? TnValor() : delta.OldValue(i);
  };
  TnLinhaEfeito l;
  l.empresa = InteiroDeAfastamentoPeriodos(PegarValorDelta(delta, "CODIGOEMPRESA"));
  l.contrato = InteiroDeAfastamentoPeriodos(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  l.seq = InteiroDeAfastamentoPeriodos(PegarValorDelta(delta, "SEQ"));
  l.codigoSit = InteiroDeAfastamentoPeriodos(PegarValorDelta(delta, "CODIGOSIT"));
  l.diasLicMedica = InteiroDeAfastamentoPeriodos(PegarValorDelta(delta, "DIASLICMEDICA"));
  l.inicio = DataDeAfastamentoPeriodos(PegarValorDelta(delta, "DATAAFAST"));
  l.termino = dm_.PegarDataTerminoDelta(delta);
  l.inicioAntigo = DataDeAfastamentoPeriodos(antigo("DATAAFAST"));
  l.terminoAntigo =
      DataTerminoEfetiva(antigo("ENVIARDATATERMINOESOCIAL"), antigo("DATATERMINO"), antigo("DATAPREVTERMINO"));
  l.dataTerminoAntiga = DataDeAfastamentoPeriodos(antigo("DATATERMINO"));
  return l;
}

// ---------------------------------------------------------------- insert and change

void TnPeriodosAfastamento::RederivarPeriodos(TnDelta& delta, TnUpdateKind kind, TnFamiliaPeriodo familia) {
  const TnLinhaEfeito l = LinhaDoDelta(delta);
  rv_ = {};
  rv_.empresa = l.empresa;
  rv_.contrato = l.contrato;
  rv_.terminoLinha = l.termino;
  const bool insercao = kind == TnUpdateKind::ukInsert;
  switch (familia) {
    case TnFamiliaPeriodo::Faltas: RederivarFaltas(l); break;
    case TnFamiliaPeriodo::Acrescimo:
      if (insercao)
        RederivarAcrescimoInsercao(l);
      else
        RederivarAcrescimoAlteracao(l);
      break;
    case TnFamiliaPeriodo::SeisMeses:
      if (insercao)
        RederivarSeisMesesInsercao(l);
      else
        RederivarSeisMesesAlteracao(l);
      break;
    case TnFamiliaPeriodo::TrintaDias: RederivarTrintaDias(l, insercao); break;
    case TnFamiliaPeriodo::Nenhuma: break;
  }
}

// Absences (CLT art. 130): a period whose absences take the right away is
// settled by absences with its marker receipt.
void TnPeriodosAfastamento::RederivarFaltas(const TnLinhaEfeito& l) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = rv_.periodo = LerPeriodo(periodos);
    rv_.corte = {};
    if (p.situacao == kAberto || p.situacao == kQuitadoFaltas) {
      const int contados = Contar(LicencasDoPeriodo(cAfastamento12_, TnRuvSQLAfastamentos::SQLGetAfastamento12(),
                                                    l.empresa, l.contrato, p, {}),
                                  p, false)
                               .contados;
      if (DireitoFeriasFaltas(l.empresa, l.contrato, contados, p.inicio) == 0) {
        GravarPeriodo(l.empresa, l.contrato, p.inicio,
                      {kQuitadoFaltas, contados, p.afast, p.licRem, p.servMilit, p.fim, p.limite});
        TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
        TnRuvDMAfastamento::InserirReciboFaltas(l.empresa, l.contrato, p.inicio, l.inicio);
      }
    }
    AjustarPeriodoSeguinte(false);
  }
}

// A leave that adds its time (military service): the open period that holds
// it grows by its length and every later open period moves to start after
// its predecessor's new end.
void TnPeriodosAfastamento::RederivarAcrescimoInsercao(const TnLinhaEfeito& l) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  TnData corte;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = LerPeriodo(periodos);
    if (p.situacao != kAberto) continue;
    const TnData novoInicio = corte.EhZero() ? p.inicio : corte.SomarDias(1);
    if (dm_.FaltaDataTermino()) throw EnField("DATATERMINO", kMsgTerminoInformado);
    if (dm_.FaltaDataPrevTermino()) throw EnField("DATAPREVTERMINO", kMsgPrevTerminoInformado);
    const int duracao = l.termino.EhZero() ? 0 : DiasEntreAfastamentoPeriodos(l.inicio, l.termino) + 1;
    corte = p.fim.SomarDias(duracao);
    ExecutarSQLDireto(TnRuvSQLAfastamentos::SQLGetUpdatePeriodoAquisitivo(),
                      TnValores{TnValor(kAberto), TnValor(p.faltas), TnValor(p.afast), TnValor(p.licRem),
                                TnValor(duracao), TnValor(corte), TnValor(p.limite.SomarDias(duracao)), UsuarioAfastamentoPeriodos(),
                                Agora(), TnValor(1), TnValor(novoInicio), TnValor(l.empresa), TnValor(l.contrato),
                                TnValor(p.inicio)});
    TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
  }
}

void TnPeriodosAfastamento::RederivarAcrescimoAlteracao(const TnLinhaEfeito& l) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  const int duracao = l.termino.EhZero() ? 0 : DiasEntreAfastamentoPeriodos(l.inicio, l.termino) + 1;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = LerPeriodo(periodos);
    if (p.situacao != kAberto) continue;
    GravarPeriodo(l.empresa, l.contrato, p.inicio,
                  {kAberto, p.faltas, p.afast, p.licRem, duracao, p.fim.SomarDias(duracao),
                   p.limite.SomarDias(duracao)});
    TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
  }
}

// Leaves with benefits of more than six months (CLT art. 133 IV).
void TnPeriodosAfastamento::RederivarSeisMesesInsercao(const TnLinhaEfeito& l) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  bool cruzamento = false, continuar = false;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = rv_.periodo = LerPeriodo(periodos);
    rv_.corte = {};
    if (p.situacao == kAberto || p.situacao == kQuitadoAfastamento) {
      const TnContagemPeriodo c = Contar(LicencasDoPeriodo(cAfastamento10_, TnRuvSQLAfastamentos::SQLGetAfastamento10(),
                                                           l.empresa, l.contrato, p, {TnValor(kPerdeSeisMeses)}),
                                         p, true);
      const int contados = c.contados, dentro = c.dentro;
      MarcarCruzamento(c.cruza, c.fimCruzamento, cruzamento);
      if (contados > kDiasSeisMeses || cruzamento) continuar = true;
      if (contados > kDiasSeisMeses) {
        // A leave without an effective end is cut where its six months end.
        const bool semTermino = l.termino.EhZero();
        rv_.corte = semTermino ? CorteSemTermino(p, InicioContado({l.inicio, {}, l.diasLicMedica}), kDiasSeisMeses, dentro)
                               : l.termino;
        ExecutarSQLDireto(kSQLProvisaoFeriasUpd, TnValores{TnValor(p.inicio), TnValor(l.empresa), TnValor(l.contrato)});
        ExcluirPeriodosPosteriores(l.empresa, l.contrato, p.fim);
        continuar = false;
        GravarPeriodo(l.empresa, l.contrato, p.inicio,
                      {kQuitadoAfastamento, p.faltas, contados, p.licRem, p.servMilit, rv_.corte,
                       LimitePagamento(rv_.corte)});
        TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
        TnRuvDMAfastamento::InserirReciboAfastamentoSeisMeses(l.empresa, l.contrato, p.inicio, semTermino ? rv_.corte : l.termino);
        if (semTermino) rv_.corte = {};
      }
    }
    AjustarPeriodoSeguinte(continuar);
  }
}

void TnPeriodosAfastamento::RederivarSeisMesesAlteracao(const TnLinhaEfeito& l) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  bool cruzamento = false, continuar = false;
  TnData ultimoFim;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = rv_.periodo = LerPeriodo(periodos);
    rv_.corte = {};
    if (p.situacao == kAberto || p.situacao == kQuitadoAfastamento) {
      const TnContagemPeriodo c = Contar(LicencasDoPeriodo(cAfastamento10_, TnRuvSQLAfastamentos::SQLGetAfastamento10(),
                                                           l.empresa, l.contrato, p, {TnValor(kPerdeSeisMeses)}),
                                         p, true);
      const int contados = c.contados, dentro = c.dentro;
      if (!c.fimDentro.EhZero()) ultimoFim = c.fimDentro;
      MarcarCruzamento(c.cruza, c.fimCruzamento, cruzamento);
      if (contados > kDiasSeisMeses || cruzamento) continuar = true;
      TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
      if (contados <= kDiasSeisMeses) {
        TnClientDataSet& posteriores = dm_.AbrirPeriodoAquisPosterior(p.inicio);
        if (posteriores.IsEmpty()) {
          GravarPeriodo(l.empresa, l.contrato, p.inicio,
                        {kAberto, p.faltas, contados, p.licRem, p.servMilit, p.fim, p.limite});
        } else {
          int quantos = 0;
          for (posteriores.First(); !posteriores.Eof(); posteriores.Next(), ++quantos) {
            const TnData fim = p.fim.SomarDias(InteiroDeAfastamentoPeriodos(posteriores.FieldByName("DIASSERVMILIT").Valor()));
            GravarPeriodo(l.empresa, l.contrato, p.inicio,
                          {kAberto, p.faltas + InteiroDeAfastamentoPeriodos(posteriores.FieldByName("DIASFALTAS").Valor()),
                           contados + InteiroDeAfastamentoPeriodos(posteriores.FieldByName("DIASAFAST").Valor()),
                           p.licRem + InteiroDeAfastamentoPeriodos(posteriores.FieldByName("DIASLICREM").Valor()),
                           p.servMilit + InteiroDeAfastamentoPeriodos(posteriores.FieldByName("DIASSERVMILIT").Valor()), fim,
                           LimitePagamento(fim)});
          }
          if (quantos > 1) {
            std::string mensagem;
            if (!PrepararExclusaoPeriodosPosteriores(l.empresa, l.contrato, p.fim, mensagem)) {
              const std::string enviar = dm_.nClientDataSet().FieldByName("ENVIARDATATERMINOESOCIAL").ComoString();
              if (enviar == "1") throw EnField("DATATERMINO", mensagem);
              if (enviar == "2") throw EnField("DATAPREVTERMINO", mensagem);
              throw std::runtime_error(mensagem);
            }
            dm_.AcrescentarMensagem(mensagem);
            ExecutarSQLDireto(kSQLPeriodoAquisDel, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(p.fim)});
          }
        }
      } else {
        TnPeriodoLido ateUltimoFim = p;
        ateUltimoFim.fim = ultimoFim;
        const int acrescidos = DiasAcrescidos(LicencasDoPeriodo(cAfastamento10_, TnRuvSQLAfastamentos::SQLGetAfastamento10(),
                                                                l.empresa, l.contrato, ateUltimoFim,
                                                                {TnValor(kPerdeAcrescimo)}));
        rv_.corte = !ultimoFim.EhZero()
                        ? ultimoFim
                        : CorteSemTermino(p, InicioContado({l.inicio, {}, l.diasLicMedica}), kDiasSeisMeses, dentro);
        GravarPeriodo(l.empresa, l.contrato, p.inicio,
                      {kQuitadoAfastamento, p.faltas, contados, p.licRem, acrescidos, rv_.corte,
                       LimitePagamento(rv_.corte)});
        const TnData cortado = rv_.corte;
        if (ultimoFim.EhZero()) rv_.corte = {};
        TnRuvDMAfastamento::InserirReciboAfastamentoSeisMeses(l.empresa, l.contrato, p.inicio, l.termino.EhZero() ? cortado : l.termino);
      }
    }
    AjustarPeriodoSeguinte(continuar);
  }
}

// Paid leave of more than thirty days (CLT art. 133 II).
void TnPeriodosAfastamento::RederivarTrintaDias(const TnLinhaEfeito& l, bool insercao) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  bool cruzamento = false, continuar = false;
  TnData ultimoFim;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = rv_.periodo = LerPeriodo(periodos);
    if (p.situacao == kAberto || p.situacao == kQuitadoLicRemunerada) {
      const TnContagemPeriodo c = Contar(LicencasDoPeriodo(cAfastamento10_, TnRuvSQLAfastamentos::SQLGetAfastamento10(),
                                                           l.empresa, l.contrato, p, {TnValor(kPerdeTrintaDias)}),
                                         p, true);
      const int contados = c.contados, dentro = c.dentro;
      if (c.maiorFim > ultimoFim) ultimoFim = c.maiorFim;
      if (c.cruza) cruzamento = true;
      if (contados > kDiasTrinta || cruzamento) continuar = true;
      TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
      if (contados > kDiasTrinta) {
        const TnData semFim = CorteSemTermino(p, InicioContado({l.inicio, {}, l.diasLicMedica}), kDiasTrinta, dentro);
        const TnData corte = insercao ? (l.termino.EhZero() ? semFim : l.termino) : (ultimoFim.EhZero() ? semFim : ultimoFim);
        rv_.corte = corte;
        // The periods after the settled one go with it: the follow-up starts
        // the next one after the leave.
        ExcluirPeriodosPosteriores(l.empresa, l.contrato, p.fim);
        GravarPeriodo(l.empresa, l.contrato, p.inicio,
                      {kQuitadoLicRemunerada, p.faltas, p.afast, contados, p.servMilit, corte, LimitePagamento(corte)});
        if ((insercao && l.termino.EhZero()) || (!insercao && ultimoFim.EhZero())) rv_.corte = {};
        TnRuvDMAfastamento::InserirReciboLicRemunerada(l.empresa, l.contrato, p.inicio, l.inicio);
      }
    }
    AjustarPeriodoSeguinte(continuar);
  }
}

// ---------------------------------------------------------------- follow-up

void TnPeriodosAfastamento::AjustarPeriodoSeguinte(bool continuar) {
  const TnPeriodoLido& p = rv_.periodo;
  const TnData x = rv_.corte, e = rv_.fimCruzamento;
  const int empresa = rv_.empresa, contrato = rv_.contrato;
  if (continuar) {
    rv_.existe = !x.EhZero() && !ExecutarSQL(TnRuvSQLAfastamentos::GetSQLPeriodoAquisitivoParaAlterar(),
                                             TnValores{TnValor(empresa), TnValor(contrato), TnValor(x)})
                                      ->IsEmpty();
    if (!x.EhZero() && rv_.existe) {
      // The period after the leave's period becomes the settled stretch of the leave.
      if (x == p.fim.SomarDias(1) && x != e && !e.EhZero()) {
        GravarPeriodo(empresa, contrato, x, {kQuitadoAfastamento, 0, DiasEntreAfastamentoPeriodos(x, e) + 1, 0, 0, e, LimitePagamento(e)});
        ExcluirPeriodosPosteriores(empresa, contrato, e);
        TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(empresa, contrato, x);
        TnRuvDMAfastamento::InserirReciboAfastamentoSeisMeses(empresa, contrato, x, rv_.terminoLinha.EhZero() ? e : rv_.terminoLinha);
      }
    } else if (x.EhZero()) {
      ExcluirPeriodosPosteriores(empresa, contrato, p.fim);
    }
  }
  if (x.EhZero()) return;
  rv_.diasAcrescidos = DiasAcrescidos(LicencasDoPeriodo(cAfastamento10_, TnRuvSQLAfastamentos::SQLGetAfastamento10(),
                                                        empresa, contrato, p, {TnValor(kPerdeAcrescimo)}));
  const int acrescidos = rv_.diasAcrescidos;
  const TnData y = PegarDataFinalNovoPeriodo(x);
  const auto inserir = [&](TnData inicio, TnData fim, int situacao, TnData limite) {
    ExecutarSQLDireto(kSQLPeriodoAquisIns,
                      TnValores{TnValor(empresa), TnValor(contrato), TnValor(inicio), TnValor(fim), TnValor(situacao),
                                TnValor(0), TnValor(0), TnValor(0), TnValor(0), TnValor(0), TnValor(0),
                                TnValor(acrescidos), TnValor(limite), UsuarioAfastamentoPeriodos(), Agora(), TnValor(1)});
  };
  if (e.EhZero()) {
    const TnData inicio = x.SomarDias(1);
    if (!PegarTemRegistro("PERIODOAQUIS", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                          TnValores{TnValor(empresa), TnValor(contrato), TnValor(inicio)}))
      inserir(inicio, y.SomarDias(acrescidos), kAberto, PegarDataLimiteFerias(empresa, contrato, acrescidos, x, y));
  } else if (x != e && !rv_.existe) {
    inserir(x, e.SomarDias(acrescidos), kQuitadoAfastamento, PegarDataLimiteFerias(empresa, contrato, acrescidos, x, e));
  }
}

bool TnPeriodosAfastamento::PrepararExclusaoPeriodosPosteriores(int codigoEmpresa, int codigoFuncContr, TnData data,
                                                            std::string& mensagem) {
  mensagem.clear();
  bool resultado = true;
  TnData primeiro, ultimo;
  {
    auto posteriores = ExecutarSQL(TnRuvSQLAfastamentos::GetSQLPeriodoAquisitivoPosterior(),
                                   TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(data)});
    if (!posteriores->IsEmpty()) {
      posteriores->First();
      primeiro = DataDeAfastamentoPeriodos(posteriores->FieldByName("DATAINICIAL").Valor());
      posteriores->Last();
      ultimo = DataDeAfastamentoPeriodos(posteriores->FieldByName("DATAINICIAL").Valor());
    }
  }
  const TnValores faixa{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(primeiro), TnValor(ultimo)};
  if (!ExecutarSQL(TnRuvSQLAfastamentos::GetSQLReciboFerias(), faixa)->IsEmpty()) {
    mensagem = "Existe recibo de férias para o período aquisitivo: " + ultimo.ParaTextoBR() +
               " impossível excluir afastamento";
    resultado = false;
  }
  if (mensagem.empty()) {
    auto provisoes = ExecutarSQL(TnRuvSQLAfastamentos::GetSQLProvisaoFeriasEmDias(), faixa);
    if (!provisoes->IsEmpty()) {
      mensagem = "Provisões de férias excluídas:\r\n";
      for (provisoes->First(); !provisoes->Eof(); provisoes->Next())
        mensagem += "Competência: " + DataDeAfastamentoPeriodos(provisoes->FieldByName("COMPET").Valor()).ParaTextoMesAno() + "\r\n";
    }
    if (!mensagem.empty()) mensagem += "Haverá problema no fechamento da contabilização devido a exclusão das provisões";
    ExecutarSQLDireto(TnRuvSQLAfastamentos::GetSQLDeleteProvisaoFeriasEmDias(), faixa);
  }
  return resultado;
}

// The receipts and provisions of the later periods hang on them: the removal
// fails while any is there, as the database's own refusal would, and goes on
// only once the check agreed (the provisions deleted and listed in the
// module's message). A refusal is always raised, whatever the message held.
std::int64_t TnPeriodosAfastamento::ExcluirPeriodosPosteriores(int codigoEmpresa, int codigoFuncContr, TnData data) {
  const TnValores chave{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(data)};
  const char* kDependentes = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL > :D";
  const bool dependentes = PegarTemRegistro("RECIBOFERIAS", "CODIGOEMPRESA", kDependentes, chave) ||
                           PegarTemRegistro("PROVISAOFERIAS", "CODIGOEMPRESA", kDependentes, chave);
  if (!dependentes) {
    // A statement that fails inside the apply leaves the transaction as it
    // was before it (on PostgreSQL under the connection's savepoint).
    try {
      return ExecutarSQLDireto(kSQLPeriodoAquisDel, chave);
    } catch (const std::exception&) {
    }
  }
  std::string mensagem;
  if (!PrepararExclusaoPeriodosPosteriores(codigoEmpresa, codigoFuncContr, data, mensagem))
    throw std::runtime_error(mensagem);
  dm_.AcrescentarMensagem(mensagem);
  return ExecutarSQLDireto(kSQLPeriodoAquisDel, chave);
}

// A period opened again at its year's length lost the periods after it: the
// next one starts the day after its end, so that the contract keeps
// acquiring.
void TnPeriodosAfastamento::AbrirPeriodoSeguinte(int codigoEmpresa, int codigoFuncContr, TnData fimReaberto) {
  const TnData inicio = fimReaberto.SomarDias(1), fim = FimNormal(inicio);
  if (PegarTemRegistro("PERIODOAQUIS", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                       TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(inicio)}))
    return;
  ExecutarSQLDireto(kSQLPeriodoAquisIns,
                    TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr), TnValor(inicio), TnValor(fim),
                              TnValor(kAberto), TnValor(0), TnValor(0), TnValor(0), TnValor(0), TnValor(0), TnValor(0),
                              TnValor(0), TnValor(LimitePagamento(fim)), UsuarioAfastamentoPeriodos(), Agora(), TnValor(1)});
}

TnData TnPeriodosAfastamento::PegarDataFinalNovoPeriodo(TnData data) const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  auto r = ExecutarSQL(TnRuvSQLAfastamentos::GetSQLBuscarDataFinalPeriodoAquis(),
                       TnValores{TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA")),
                                 TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR")), TnValor(data)});
  return r->IsEmpty() ? data : DataDeAfastamentoPeriodos(r->FieldByName("DATAFINAL").Valor()).SomarAnos(1);
}

TnData TnPeriodosAfastamento::PegarDataLimiteFerias(int codigoEmpresa, int codigoFuncContr, int dias, TnData inicio,
                                                 TnData fim) {
  TnRuvUtilAdmissao admissao;
  admissao.Form = nullptr;
  return admissao.PegarDataLimiteFeriasPerAquis(codigoEmpresa, codigoFuncContr, 0, 0, 0, dias, inicio, fim);
}

// ---------------------------------------------------------------- deletion and restore

void TnPeriodosAfastamento::RecontarPeriodosExclusao(TnDelta& delta, TnFamiliaPeriodo familia) {
  const TnLinhaEfeito l = LinhaDoDelta(delta);
  switch (familia) {
    case TnFamiliaPeriodo::Faltas: RecontarFaltas(l, false); break;
    case TnFamiliaPeriodo::Acrescimo: RecontarAcrescimo(l, false); break;
    case TnFamiliaPeriodo::SeisMeses: RecontarSeisMeses(l, false); break;
    case TnFamiliaPeriodo::TrintaDias: RecontarTrintaDias(l, false); break;
    case TnFamiliaPeriodo::Nenhuma: break;
  }
}

// A change takes the old values' effects off before the new ones apply. The
// leave is left out by its start before the change, where its old row is.
void TnPeriodosAfastamento::RestaurarPeriodos(TnDelta& delta, TnFamiliaPeriodo familia) {
  TnLinhaEfeito l = LinhaDoDelta(delta);
  if (!l.inicioAntigo.EhZero()) l.inicio = l.inicioAntigo;
  switch (familia) {
    case TnFamiliaPeriodo::Faltas: RecontarFaltas(l, true); break;
    case TnFamiliaPeriodo::Acrescimo: RecontarAcrescimo(l, true); break;
    case TnFamiliaPeriodo::SeisMeses: RecontarSeisMeses(l, true); break;
    case TnFamiliaPeriodo::TrintaDias: RecontarTrintaDias(l, true); break;
    case TnFamiliaPeriodo::Nenhuma: break;
  }
}

// The periods the leave settled by absences, counted without it: open again
// with no absences while a right is left, else settled with the new count.
void TnPeriodosAfastamento::RecontarFaltas(const TnLinhaEfeito& l, bool /*restauracao*/) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = LerPeriodo(periodos);
    if (p.situacao != kQuitadoFaltas) continue;
    const int contados = Contar(LicencasDoPeriodo(cAfastamento13_, TnRuvSQLAfastamentos::SQLGetAfastamento13(),
                                                  l.empresa, l.contrato, p, {TnValor(l.inicio)}),
                                p, false)
                             .contados;
    const int direito = DireitoFeriasFaltas(l.empresa, l.contrato, contados, p.inicio);
    TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
    if (direito != 0) {
      GravarPeriodo(l.empresa, l.contrato, p.inicio, {kAberto, 0, p.afast, p.licRem, p.servMilit, p.fim, p.limite});
    } else {
      GravarPeriodo(l.empresa, l.contrato, p.inicio,
                    {kQuitadoFaltas, contados, p.afast, p.licRem, p.servMilit, p.fim, p.limite});
      TnRuvDMAfastamento::InserirReciboFaltas(l.empresa, l.contrato, p.inicio, l.inicio);
    }
  }
}

// The open periods lose the days the leave added; a leave without an end
// added none.
void TnPeriodosAfastamento::RecontarAcrescimo(const TnLinhaEfeito& l, bool restauracao) {
  const TnData fim = restauracao ? l.terminoAntigo : (l.terminoAntigo.EhZero() ? l.termino : l.terminoAntigo);
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  if (fim.EhZero() && !restauracao) return;
  const int duracao = fim.EhZero() ? 0 : DiasEntreAfastamentoPeriodos(l.inicio, fim) + 1;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = LerPeriodo(periodos);
    if (p.situacao != kAberto) continue;
    if (restauracao) {
      ExecutarSQLDireto(kSQLPeriodoAquisUpd4,
                        TnValores{TnValor(kAberto), TnValor(p.fim.SomarDias(-duracao)),
                                  TnValor(p.limite.SomarDias(-duracao)), UsuarioAfastamentoPeriodos(), Agora(), TnValor(1),
                                  TnValor(l.empresa), TnValor(l.contrato), TnValor(p.inicio)});
      TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
    } else {
      ExecutarSQLDireto(kSQLPeriodoAquisUpd5,
                        TnValores{TnValor(kAberto), TnValor(p.fim.SomarDias(-duracao)),
                                  TnValor(p.limite.SomarDias(-duracao)), TnValor(p.servMilit), UsuarioAfastamentoPeriodos(), Agora(),
                                  TnValor(1), TnValor(l.empresa), TnValor(l.contrato), TnValor(p.inicio)});
    }
  }
}

// The periods the leave settled for more than six months, counted without
// it: still settled to the latest end of the others, or open again at a
// year's length without the periods after them.
void TnPeriodosAfastamento::RecontarSeisMeses(const TnLinhaEfeito& l, bool restauracao) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis10_, kSQLPeriodoAquis10,
              TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio),
                        TnValor(restauracao ? l.terminoAntigo : TnData())});
  TnData ultimoFim;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = LerPeriodo(periodos);
    if (p.situacao != kQuitadoAfastamento) continue;
    if (restauracao) ultimoFim = {};
    const TnContagemPeriodo c = Contar(LicencasDoPeriodo(cAfastamento11_, TnRuvSQLAfastamentos::SQLGetAfastamento11(),
                                                         l.empresa, l.contrato, p, {TnValor(kPerdeSeisMeses), TnValor(l.inicio)}),
                                       p, true);
    const int contados = c.contados;
    if (c.maiorFim > ultimoFim) ultimoFim = c.maiorFim;
    if (restauracao) TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
    if (contados > kDiasSeisMeses) {
      // Open-ended others keep the period's end.
      const TnData fim = ultimoFim.EhZero() ? p.fim : ultimoFim;
      GravarPeriodo(l.empresa, l.contrato, p.inicio,
                    {kQuitadoAfastamento, p.faltas, contados, p.licRem, p.servMilit, fim, LimitePagamento(fim)});
      if (!restauracao) TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
      TnRuvDMAfastamento::InserirReciboAfastamentoSeisMeses(l.empresa, l.contrato, p.inicio, l.termino.EhZero() ? fim : l.termino);
    } else {
      const TnData fim = FimNormal(p.inicio);
      const bool removidos = (!restauracao || (l.dataTerminoAntiga == p.fim && l.inicioAntigo < p.inicio)) &&
                             ExcluirPeriodosPosteriores(l.empresa, l.contrato, p.fim) > 0;
      GravarPeriodo(l.empresa, l.contrato, p.inicio,
                    {kAberto, p.faltas, 0, p.licRem, p.servMilit, fim, LimitePagamento(fim)});
      if (removidos) AbrirPeriodoSeguinte(l.empresa, l.contrato, fim);
      if (!restauracao) TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
      if (!restauracao) ultimoFim = fim;
    }
  }
}

// The periods the paid leave settled, counted without it.
void TnPeriodosAfastamento::RecontarTrintaDias(const TnLinhaEfeito& l, bool /*restauracao*/) {
  TnClientDataSet& periodos =
      Reabrir(cPeriodoAquis_, kSQLPeriodoAquis04, TnValores{TnValor(l.empresa), TnValor(l.contrato), TnValor(l.inicio)});
  TnData ultimoFim;
  for (periodos.First(); !periodos.Eof(); periodos.Next()) {
    const TnPeriodoLido p = LerPeriodo(periodos);
    if (p.situacao != kQuitadoLicRemunerada) continue;
    const TnContagemPeriodo c = Contar(LicencasDoPeriodo(cAfastamento11_, TnRuvSQLAfastamentos::SQLGetAfastamento11(),
                                                         l.empresa, l.contrato, p, {TnValor(kPerdeTrintaDias), TnValor(l.inicio)}),
                                       p, true);
    const int contados = c.contados;
    if (c.maiorFim > ultimoFim) ultimoFim = c.maiorFim;
    TnRuvDMAfastamento::ExcluirReciboFeriasAfastamento(l.empresa, l.contrato, p.inicio);
    if (contados > kDiasTrinta) {
      const TnData fim = ultimoFim.EhZero() ? p.fim : ultimoFim;
      GravarPeriodo(l.empresa, l.contrato, p.inicio,
                    {kQuitadoLicRemunerada, p.faltas, p.afast, contados, p.servMilit, fim, LimitePagamento(fim)});
      TnRuvDMAfastamento::InserirReciboLicRemunerada(l.empresa, l.contrato, p.inicio, l.inicio);
    } else {
      const TnData fim = FimNormal(p.inicio);
      const bool removidos = ExcluirPeriodosPosteriores(l.empresa, l.contrato, p.fim) > 0;
      GravarPeriodo(l.empresa, l.contrato, p.inicio,
                    {kAberto, p.faltas, p.afast, 0, p.servMilit, fim, LimitePagamento(fim)});
      if (removidos) AbrirPeriodoSeguinte(l.empresa, l.contrato, fim);
    }
  }
}

}  // namespace corvane
