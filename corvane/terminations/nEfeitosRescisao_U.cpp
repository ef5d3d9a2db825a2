#include "nEfeitosRescisao_U.h"

#include <algorithm>

#include "nAuxiliaresRescisao_U.h"
#include "nDesfazerRescisao_U.h"
#include "nServicosESocialRescisao_U.h"
#include "nServicosRescisao_U.h"
#include "nSQLRescisaoEfeitos_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/rules/nRegrasExclusaoPeriodo_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFeriasRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

void LogRescisaoEfeitos(std::string_view passo) { AdicionarLogProcessosRescisao(std::string("TnRuvDMRescisao.") + std::string(passo)); }

TnDecimal R2(TnDecimal x) { return x.Arredondar(2); }
TnDecimal Dec(const TnValor& v) { return v.EhNulo() ? TnDecimal::DeUnidades(0, 2) : v.ComoDecimal(2); }
int InteiroDMRescisaoEfeitos(TnDecimal d) { return static_cast<int>(d.Arredondar(0, TnArredondamento::Truncar).ParaInt64()); }
int DiasEntre(TnData de, TnData ate) { return ate.Dias() - de.Dias(); }

}  // namespace

struct TnEfeitosRescisao::TnContextoAjuste {
  TnValoresRescisao v;
  bool separar = false, proporcional = false, somarReav = false;
  int reavidos = 0, termino = 0, indenizados = 0, extras = 0, formaAvos = 0, contrPerAquis = 1, diasAvoFerias = 15;
  TnData projetada;
  TnAvos contrato;  // the whole contract's twelfths to the termination and of the notice
  TnValor usuario;
};

void TnEfeitosRescisao::AplicarEfeitosRescisao(TnDelta& delta, TnUpdateKind kind) {
  const TnValoresRescisao v = TnRuvDMRescisao::ValoresDoDelta(delta, kind == TnUpdateKind::ukDelete);
  modulo_.FAtualizaRecord = false;
  if (kind != TnUpdateKind::ukDelete) {
    AjustaRescisao(v, kind);
    const int emite = InteiroOuZero(
        PegarValorCampo("CAUSADEMISSAO", "EMITEGRFC", "CODIGOCAUSA = :C", {{"C", v.codigoCausa}}));
    if (emite == 0 || v.tipoRescisao == 4 || v.tipoRescisao == 5)
      modulo_.Desfazer().ExcluirDebitosFGTSRescisao(v.empresa, v.contrato, v.tipoRescisao, v.sequencia);
    TnRuvUtilImpostoFederal::ExcluirDebitosImpostoFGTSRescisaoCalculoPatronal(
        modulo_.Contexto().Conexao(), v.empresa, v.contrato, v.dataResc.InicioDoMes(), v.dataPgtoResc,
        modulo_.PegarTipoDebitoFGTSRescisao(v.sequencia));
  } else {
    LogRescisaoEfeitos("ukDelete");
    // Its calculated items go with it, also where no screen has them open:
    // a termination typed again later starts with nothing calculated.
    modulo_.ExcluirDetalhesNaoAbertos(delta);
    modulo_.Desfazer().DepoisExcluirRescisao(v);
  }
  if (!modulo_.Importacao() && !modulo_.EhReintegracao()) modulo_.Auxiliares().RemoverExameDemissional(delta, kind);
  LogRescisaoEfeitos("ukInsert");
  if (kind == TnUpdateKind::ukInsert) modulo_.ServicosESocial().AplicarPassosESocialInclusao();
}

// An insertion whose indemnified notice passes the latest closed period
// gets the next one before the row is written.
void TnEfeitosRescisao::InserirProximoPeriodoAntesDaGravacao(TnDelta& delta) {
  const TnValoresRescisao v = TnRuvDMRescisao::ValoresDoDelta(delta, false);
  if (v.tipoRescisao != 1) return;
  modulo_.SetCurFuncionario(v.empresa, v.contrato, v.dataResc);
  modulo_.Auxiliares().CarregarPeriodoAquisUltimo(v.empresa, v.contrato);
  const bool temUltimo = modulo_.Auxiliares().CurPeriodoAquisUltimo() && !modulo_.Auxiliares().CurPeriodoAquisUltimo()->IsEmpty();
  if (temUltimo && InteiroOuZero(modulo_.Auxiliares().ValorUltimo("SITPERIODO")) == 1) return;
  const TnData base =
      temUltimo ? DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAFINAL")) : DataOuVazia(modulo_.ValorFuncionario("DATAADM")).SomarDias(-1);
  LogRescisaoEfeitos("ukInsert");
  if (modulo_.Importacao() || modulo_.EhReintegracao() || base.EhZero() || v.dataResc.SomarDias(v.diasAvInden) <= base) return;
  const TnData inicio = base.SomarDias(1);
  ExecutarSQLDireto(modulo_.Contexto().Conexao(), kSQLPeriodoAquisInsContrato,
                    TnParametros{v.empresa, v.contrato, TnValor(inicio), TnValor(base.SomarAnos(1)), 1, 0, 0, 0, 0, 0,
                                 0, 0, TnValor(modulo_.Auxiliares().DataLimitePeriodoInserido(inicio)),
                                 TnValor(std::max(modulo_.Contexto().CodigoUsuario(), 0)), TnValor(TnDataHora::Agora()),
                                 kOrigemCalculado});
}

void TnEfeitosRescisao::AjustaRescisao(TnDelta& delta, TnUpdateKind kind) { AjustaRescisao(TnRuvDMRescisao::ValoresDoDelta(delta, false), kind); }

void TnEfeitosRescisao::AjustaRescisao(TnUpdateKind kind) { AjustaRescisao(modulo_.ValoresDaLinha(), kind); }

void TnEfeitosRescisao::InserirAfastamento(int empresa, int contrato, TnData dataAfastamento) {
  TnValores valores = ValoresAfastamentoAutomatico({.empresa = empresa,
                                                    .contrato = contrato,
                                                    .inicio = dataAfastamento,
                                                    .seq = kSeqAfastamentoRescisao,
                                                    .situacao = kSitAfastamentoRescisao,
                                                    .termino = TnData(),
                                                    .origem = kOrigemCalculado,
                                                    .motivo = 0,
                                                    .enviarDataTerminoeSocial = "0",
                                                    .observacao = {},
                                                    .enviouAfastamentoeSocial = "1",
                                                    .statusEnvioeSocial = 99});
  valores[8] = TnValor();  // DATATERMINO: open
  ExecutarSQLDireto(modulo_.Contexto().Conexao(), kSQLAfastamentoInsLeaves, TnParametros(valores));
}

void TnEfeitosRescisao::AjustaRescisao(const TnValoresRescisao& v, TnUpdateKind kind) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  modulo_.ValoresAplicados() = v;
  con.StartTransaction(1);
  try {
    TnContextoAjuste c;
    c.v = v;
    c.usuario = TnValor(std::max(modulo_.Contexto().CodigoUsuario(), 0));
    c.separar = PegarValorCampo(con, "CFGEMPRESARUV", "SEPARARFERIASIND", "CODIGOEMPRESA = :E", {{"E", v.empresa}})
                    .ComoString() == "1";
    if (modulo_.FDataRescisao.Dias() <= 0) modulo_.FDataRescisao = v.dataResc;
    const bool semEfeitosFerias = modulo_.Importacao() || modulo_.EhReintegracao();
    if (v.tipoRescisao != 1) {
      modulo_.Desfazer().ExecutarFuncContratoUpd2(v.empresa, v.contrato);
      if (!semEfeitosFerias)
        for (const char* sql : {kSQLProvisao13DelRescisao, kSQLProvisaoFeriasDelRescisao})
          ExecutarSQLDireto(con, sql, TnParametros{v.empresa, v.contrato, TnValor(v.dataPgtoResc.InicioDoMes())});
      con.Commit(1);
      modulo_.ValoresAplicados().reset();
      return;
    }
    modulo_.SetCurFuncionario(v.empresa, v.contrato, v.dataResc);
    if (!semEfeitosFerias)
      for (const char* sql : {kSQLProvisao13DelRescisao, kSQLProvisaoFeriasDelRescisao})
        ExecutarSQLDireto(con, sql, TnParametros{v.empresa, v.contrato, TnValor(v.dataResc.InicioDoMes())});
    ExecutarSQLDireto(con, kSQLFuncContratoUpd1, TnParametros{TnValor(v.dataResc), 2, v.empresa, v.contrato});
    ExecutarSQLDireto(con, kSQLCalcUpValeParcela2, TnParametros{v.empresa, v.contrato, TnValor(v.dataResc.InicioDoMes())});
    if (!modulo_.EhSimulacao()) {
      // The leave of this date goes first whatever wrote it, so that the
      // save writes it once.
      ExecutarSQLDireto(con, kSQLAfastamentoDelSeqFerias,
                        TnParametros{v.empresa, v.contrato, TnValor(v.dataResc), kSeqAfastamentoRescisao,
                                     kSitAfastamentoRescisao});
      InserirAfastamento(v.empresa, v.contrato, v.dataResc);
    }
    ExecutarSQLDireto(con, kSQLFuncContratoProfEncerrar, TnParametros{TnValor(v.dataResc), v.empresa, v.contrato});
    if (semEfeitosFerias) {
      con.Commit(1);
      modulo_.ValoresAplicados().reset();
      return;
    }
    modulo_.Auxiliares().CarregarTipoContrato(InteiroOuZero(modulo_.ValorFuncionario("CODIGOTIPOCONTR")));
    const bool temDireito = modulo_.Auxiliares().CurTipoContrato() && !modulo_.Auxiliares().CurTipoContrato()->IsEmpty() &&
                            InteiroOuZero(modulo_.Auxiliares().CurTipoContrato()->FieldByName("CODIGODIRFERIAS").Valor()) > 0;
    if (temDireito) {
      c.proporcional = modulo_.Auxiliares().CurTipoContrato()->FieldByName("PROPORCCALCULOFERIASDIA").ComoString() == "1";
      modulo_.SetCurSindicato(InteiroOuZero(modulo_.ValorFuncionario("CODIGOSIND")), v.dataResc);
      c.somarReav = modulo_.ValorSindicato("SOMARREAVFERIAS13").ComoString() == "1";
      c.reavidos = c.somarReav ? v.diasAvReav : 0;
      c.contrPerAquis = InteiroOuZero(modulo_.ValorSindicato("CONTRPERAQUIS"));
      c.diasAvoFerias = modulo_.ValorSindicato("DIASAVOFERIAS").EhNulo() ? 15 : InteiroOuZero(modulo_.ValorSindicato("DIASAVOFERIAS"));
      const std::string homologacao =
          PegarValorCampo(con, "CAUSADEMISSAO", "CAUSAAFASTHOMOLOGNET", "CODIGOCAUSA = :C", {{"C", v.codigoCausa}})
              .ComoString();
      c.termino = payroll::PegarDiasTerminoContrato(
          DataOuVazia(modulo_.ValorFuncionario("DATAADM")), v.dataResc, InteiroOuZero(modulo_.ValorFuncionario("DIACONTREXP")),
          InteiroOuZero(modulo_.ValorFuncionario("DIAPRORROGCONTREXP")),
          InteiroOuZero(modulo_.ValorSindicato("RESCISAOFIMANTECIPADO")), homologacao,
          InteiroOuZero(modulo_.ValorFuncionario("TIPOCONTR")));
      c.indenizados = v.diasAvInden + v.diasAvPropFerias + modulo_.Auxiliares().PegarDiasFimContratoAntecipado(c.termino);
      c.projetada = v.dataResc.SomarDias(v.diasAvInden + v.diasAvPropFerias + c.reavidos + c.termino);
      c.formaAvos = InteiroOuZero(PegarValorCampo(con, "OPCAOSISTEMA", "FORMACALCFER13SAL"));
      modulo_.Desfazer().ReabrirPeriodosAquisRescisao(v.empresa, v.contrato, c.projetada, kind);
      modulo_.Desfazer().CorrigirPeriodosAquisitivos(v.empresa, v.contrato, c.projetada);
      ExecutarSQLDireto(con, kSQLPeriodoAquisDel1Ferias, TnParametros{v.empresa, v.contrato, TnValor(c.projetada)});
      modulo_.Auxiliares().CarregarPeriodoAquisUltimo(v.empresa, v.contrato);
      if (modulo_.Auxiliares().CurPeriodoAquisUltimo() && !modulo_.Auxiliares().CurPeriodoAquisUltimo()->IsEmpty()) AjustarUltimoPeriodo(c);
      QuitarPeriodosComFeriasGozadas(c);
      modulo_.Auxiliares().CarregarPeriodoAquisUltimo(v.empresa, v.contrato);
      const TnData inicioUltimo = DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAINICIAL"));
      if (!(modulo_.Servicos().ExisteReciboAposAviso() && modulo_.Auxiliares().VerificarPeriodoAquisQuitado(inicioUltimo)))
        ExecutarSQLDireto(con, kSQLPeriodoAquisUpd3,
                          TnParametros{3, c.usuario, TnValor(TnDataHora::Agora()), kOrigemCalculado, v.empresa,
                                       v.contrato, 1});
      FeriasDaRescisao(c);
      modulo_.FAtualizaRecord = true;
    }
    if (kind == TnUpdateKind::ukInsert) {
      if (modulo_.Coletivo() == TnTipoColetivo::tnIndividual)
        payroll::ImportarEvFixVarParaRescisaoMovim(con, v.empresa, v.contrato, v.dataResc, v.sequencia);
      modulo_.Auxiliares().AjustarRecibosFeriasRescisao(v.empresa, v.contrato, v.sequencia, v.dataResc, temDireito ? c.projetada : TnData());
    }
    con.Commit(1);
  } catch (...) {
    modulo_.ValoresAplicados().reset();
    con.RollBack(1);
    throw;
  }
  modulo_.ValoresAplicados().reset();
}

int TnEfeitosRescisao::DiasExtras31(const TnContextoAjuste& c) const {
  if (modulo_.ValorSindicato("DESCONSDIA31INDENFERIAS").ComoString() != "1") return 0;
  return payroll::QtdadeDia(c.v.dataResc.SomarDias(1), c.v.dataResc.SomarDias(c.indenizados + c.reavidos + c.termino),
                          31);
}

TnEfeitosRescisao::TnAvos TnEfeitosRescisao::CalcularAvosPeriodo(TnContextoAjuste& c, TnData inicio, TnData fim,
                                                             bool comAviso, int faltas, int diasServMilitar) {
  const TnData resc = c.v.dataResc;
  auto avosDesde = [&](TnData de, TnData ate, bool fracao) {
    return payroll::CalcularAvosFerias(de, ate, c.contrPerAquis, c.diasAvoFerias, c.v.empresa, c.v.contrato,
                                     c.proporcional, faltas, diasServMilitar, fracao, 0);
  };
  auto avos = [&](TnData ate, bool fracao) { return avosDesde(inicio, ate, fracao); };
  const int n = c.indenizados + c.extras + (c.somarReav ? c.reavidos : 0);
  TnAvos a;
  switch (c.formaAvos) {
    case 0:
      a.rescisao = avos(std::min(resc, fim), true);
      // The notice is service time (CLT art. 487 §1): its twelfths are those
      // the period holds to the projected end beyond the termination's, so
      // the days of the termination's month left over join the notice's
      // (CLT art. 146 sole paragraph: a fraction above 14 days is a twelfth).
      // A span that passes the year from `inicio` (the whole contract's)
      // counts the year's twelfths and the next year's apart: a year holds
      // 12 at most, and a notice that opens the next year opens its twelfths.
      if (comAviso && n > 0) {
        const TnData projetada = resc.SomarDias(n), aniversario = inicio.SomarAnos(1);
        if (projetada > fim)
          a.aviso = payroll::PegarAvosAPIFerias(resc, resc, n);
        else if (projetada < aniversario)
          a.aviso = std::max(avos(projetada, true) - a.rescisao, 0);
        else
          a.aviso = std::max(avos(aniversario.SomarDias(-1), true) - a.rescisao, 0) +
                    avosDesde(std::max(aniversario, resc.SomarDias(1)), projetada, true);
      }
      a.total = a.rescisao + a.aviso;
      break;
    case 1: {
      a.rescisao = avos(resc > fim ? fim : resc.SomarDias(c.extras), true);
      a.total = a.rescisao;
      if (comAviso) {
        a.total = avos(resc > fim ? fim : c.projetada.SomarDias(c.extras), false);
        const TnData ate = c.projetada.SomarDias(c.extras + (c.somarReav ? c.reavidos : 0));
        const int x = DiasEntre(resc, ate), y = DiasEntre(inicio, ate);
        if (x >= 15 || x > y - x) {
          a.aviso = a.total - a.rescisao;
        } else {
          a.rescisao = a.total;
          a.aviso = 0;
        }
        if (!c.separar) a.total = a.rescisao + a.aviso;
      }
      break;
    }
    default:
      a.rescisao = avos(resc > fim ? fim : c.projetada.SomarDias(c.extras - c.indenizados), true);
      if (comAviso) a.aviso = payroll::PegarAvosAPIFerias(resc, resc, n);
      a.total = a.rescisao + a.aviso;
      break;
  }
  return a;
}

void TnEfeitosRescisao::AjustarUltimoPeriodo(TnContextoAjuste& c) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  const TnValoresRescisao& v = c.v;
  const TnData inicio = DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAINICIAL")), fim = DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAFINAL"));
  const int sit = InteiroOuZero(modulo_.Auxiliares().ValorUltimo("SITPERIODO"));
  modulo_.AtualizaDataFinalAvPrev();
  const bool reciboAposAviso = modulo_.Servicos().ExisteReciboAposAviso();
  const bool quitado = modulo_.Auxiliares().VerificarPeriodoAquisQuitado(inicio);
  const bool travado = reciboAposAviso && quitado;
  const TnData limite = modulo_.Auxiliares().AtualizarDataLimite(v.empresa, v.contrato, 0, inicio);
  auto upd4 = [&](int situacao, TnData novoFim) {
    ExecutarSQLDireto(con, kSQLPeriodoAquisUpd4Ferias,
                      TnParametros{situacao, TnValor(novoFim), TnValor(limite), c.usuario, TnValor(TnDataHora::Agora()),
                                   kOrigemCalculado, v.empresa, v.contrato, TnValor(inicio)});
  };
  const auto servico = payroll::DiasAfastamento(v.empresa, v.contrato, inicio, fim, c.proporcional, v.dataResc);
  if (c.projetada >= inicio && c.projetada <= fim) {
    TnData novoFim = fim;
    if (sit == 1) {
      if (reciboAposAviso || quitado)
        upd4(2, fim);
      else
        upd4(3, novoFim = std::max(c.projetada, modulo_.DataFinalAV()));
    } else if ((c.reavidos > 0 && c.somarReav) || c.indenizados > 0) {
      const TnAvos a = CalcularAvosPeriodo(c, inicio, fim, true, servico.faltas, servico.servicoMilitar);
      if (a.aviso > 0 && !travado) upd4(sit, novoFim = c.projetada);
    } else if (sit == 2) {
      upd4(2, novoFim = v.dataResc);
    }
    ExecutarSQLDireto(con, kSQLPeriodoAquisDel, TnParametros{v.empresa, v.contrato, TnValor(novoFim)});
    return;
  }
  TnData novoFim = std::max(c.projetada, modulo_.DataFinalAV());
  if (novoFim > v.dataResc) novoFim = c.separar && fim > v.dataResc && !travado ? v.dataResc : fim;
  const int situacao = reciboAposAviso || quitado ? 2 : 3;
  if (sit == 1)
    ExecutarSQLDireto(con, kSQLPeriodoAquisUpd2,
                      TnParametros{situacao, TnValor(novoFim), c.usuario, TnValor(TnDataHora::Agora()),
                                   kOrigemCalculado, v.empresa, v.contrato, TnValor(inicio)});
  if (!c.separar && DiasEntre(novoFim, c.projetada) < 15) return;
  const TnAvos a = CalcularAvosPeriodo(c, inicio, fim, true, servico.faltas, servico.servicoMilitar);
  if (a.rescisao + a.aviso <= 12 || c.projetada <= novoFim) return;
  ExecutarSQLDireto(con, kSQLPeriodoAquisInsContrato,
                    TnParametros{v.empresa, v.contrato, TnValor(novoFim.SomarDias(1)), TnValor(c.projetada), 3, 0, 0,
                                 0, 0, 0, 0, 0, TnValor(modulo_.Auxiliares().DataLimitePeriodoInserido(inicio)), c.usuario,
                                 TnValor(TnDataHora::Agora()), kOrigemCalculado});
}

void TnEfeitosRescisao::ExcluirPeriodosSemDireito(TnContextoAjuste& c) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  payroll::TnDiasFeriasRescisao estado;
  bool contratoTomado = false;
  std::vector<TnData> excluir;
  const int total = modulo_.Auxiliares().CurPeriodoAquis() ? modulo_.Auxiliares().CurPeriodoAquis()->RecordCount() : 0;
  int i = 0;
  for (modulo_.Auxiliares().CurPeriodoAquis()->First(); !modulo_.Auxiliares().CurPeriodoAquis()->Eof(); modulo_.Auxiliares().CurPeriodoAquis()->Next(), ++i) {
    const TnData inicio = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAINICIAL").Valor());
    const TnData fim = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAFINAL").Valor());
    auto contagem = payroll::DiasAfastamento(c.v.empresa, c.v.contrato, inicio, fim, c.proporcional, c.v.dataResc);
    const auto direito = payroll::DiasDirFerias(c.v.empresa, c.v.contrato, contagem.faltas, inicio);
    c.extras = DiasExtras31(c);
    TnAvos a = CalcularAvosPeriodo(c, inicio, fim, i == total - 1, contagem.faltas, contagem.servicoMilitar);
    if (c.v.dataResc > fim) estado.rescisaoAposPeriodo = true;
    if (fim >= c.v.dataResc && !contratoTomado) {
      a.rescisao = c.contrato.rescisao;
      a.aviso = c.contrato.aviso;
      contratoTomado = true;
    }
    const TnDecimal dias = estado.DiasDoPeriodo(direito, a.rescisao, a.aviso, c.proporcional);
    const TnDecimal devidos = dias - Dec(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DIASJAPAGOS").Valor()) -
                              Dec(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DIASABONO").Valor());
    if (devidos.Sinal() <= 0 && DiasEntre(inicio, c.projetada) < c.diasAvoFerias) excluir.push_back(inicio);
  }
  for (TnData inicio : excluir)
    ExecutarSQLDireto(con, kSQLPeriodoAquisDel3, TnParametros{c.v.empresa, c.v.contrato, TnValor(inicio)});
}

void TnEfeitosRescisao::FeriasDaRescisao(TnContextoAjuste& c) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  const TnValoresRescisao& v = c.v;
  modulo_.Auxiliares().CarregarPeriodoAquis(v.empresa, v.contrato, 3);
  if (!modulo_.Auxiliares().CurPeriodoAquis() || modulo_.Auxiliares().CurPeriodoAquis()->IsEmpty()) return;
  // Six months of remuneration: the five monthly calculations before the month.
  const TnData t1 = v.dataResc.InicioDoMes().SomarMeses(-1), t2 = t1.SomarMeses(-4);
  modulo_.Auxiliares().CarregarImpostoCalculo(v.empresa, t2, t1, v.contrato);
  const std::string seisMeses = modulo_.Auxiliares().CurImpostoCalculo() && modulo_.Auxiliares().CurImpostoCalculo()->RecordCount() == 5 ? "1" : "0";
  // The whole contract's twelfths, from the period the termination falls in.
  modulo_.Auxiliares().CurPeriodoAquis()->First();
  while (!modulo_.Auxiliares().CurPeriodoAquis()->Eof() && DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAFINAL").Valor()) < v.dataResc)
    modulo_.Auxiliares().CurPeriodoAquis()->Next();
  if (modulo_.Auxiliares().CurPeriodoAquis()->Eof()) modulo_.Auxiliares().CurPeriodoAquis()->Last();
  const TnData s = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAINICIAL").Valor());
  modulo_.Auxiliares().CurPeriodoAquis()->Last();
  const TnData e = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAFINAL").Valor());
  auto contagem = payroll::DiasAfastamento(v.empresa, v.contrato, s, e, c.proporcional, v.dataResc);
  c.extras = DiasExtras31(c);
  c.contrato = CalcularAvosPeriodo(c, s, e, true, contagem.faltas, contagem.servicoMilitar);
  modulo_.FAvosFeriasProp = c.contrato.total - c.contrato.aviso;
  modulo_.FRemunUlt6Meses = seisMeses;
  ExecutarSQLDireto(con, kSQLRescisaoUpd1,
                    TnParametros{modulo_.FAvosFeriasProp, TnValor(seisMeses), c.contrato.aviso, v.empresa, v.contrato,
                                 v.sequencia});
  ExcluirPeriodosSemDireito(c);
  modulo_.Auxiliares().CarregarPeriodoAquis(v.empresa, v.contrato, 3);
  payroll::TnDiasFeriasRescisao estado;
  const int modoFaltas = modulo_.Auxiliares().ModoCalculoFaltas();
  const int total = modulo_.Auxiliares().CurPeriodoAquis()->RecordCount();
  int i = 0;
  for (modulo_.Auxiliares().CurPeriodoAquis()->First(); !modulo_.Auxiliares().CurPeriodoAquis()->Eof(); modulo_.Auxiliares().CurPeriodoAquis()->Next(), ++i) {
    const bool ultimo = i == total - 1;
    const TnData inicio = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAINICIAL").Valor());
    const TnData fim = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAFINAL").Valor());
    const TnDecimal jaPagos = Dec(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DIASJAPAGOS").Valor());
    const TnDecimal abono = Dec(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DIASABONO").Valor());
    auto cont = payroll::DiasAfastamento(v.empresa, v.contrato, inicio, fim, c.proporcional, v.dataResc);
    if (!modulo_.Auxiliares().VerificarPeriodoAquisAposRescisao()) {
      const TnData mes = v.dataResc.InicioDoMes();
      if (((modoFaltas == 1 || modoFaltas == 2) && mes >= inicio && mes <= fim) || modulo_.Auxiliares().VerificarCalculoFaltas3() ||
          modulo_.Auxiliares().VerificarCalculoFaltas4() || modulo_.Auxiliares().VerificarCalculoFaltas5())
        cont.faltas += InteiroDMRescisaoEfeitos(payroll::PegarDiasFaltasRescisaoMovimento(v.empresa, v.contrato, v.sequencia, v.dataResc) +
                               payroll::PegarDiasFaltasRescisaoMovimIntegCalcNormal(v.empresa, v.contrato, mes,
                                                                                  mes.FimDoMes(), v.dataResc));
    }
    const auto direito = payroll::DiasDirFerias(v.empresa, v.contrato, cont.faltas, inicio);
    c.extras = DiasExtras31(c);
    TnAvos a = CalcularAvosPeriodo(c, inicio, fim, ultimo, cont.faltas, cont.servicoMilitar);
    if (v.dataResc > fim) estado.rescisaoAposPeriodo = true;
    if (fim >= v.dataResc) {
      if (ultimo)
        a.aviso = c.contrato.aviso;
      else
        a.rescisao = c.contrato.rescisao;
    }
    const TnDecimal dias = estado.DiasDoPeriodo(direito, a.rescisao, a.aviso, c.proporcional);
    TnDecimal devidos = dias - jaPagos - abono;
    if (v.avisoPrevio == 2 &&
        jaPagos > payroll::PegarDiasDireitoFerias(direito.diasDireito, direito.base, TnDecimal(a.rescisao), direito.diasPorAvo))
      devidos = dias - TnDecimal(a.rescisao) * direito.diasPorAvo - abono;
    const int dobro = modulo_.Auxiliares().CalcularDiasFeriasDobro(v.dataResc, fim.SomarAnos(1), InteiroDMRescisaoEfeitos(devidos), c.indenizados);
    int situacao = 3, tipoRecibo = 3;
    if (devidos.Sinal() <= 0 && c.contrato.total > 0) {
      if ((jaPagos + abono).Sinal() > 0) {
        situacao = 3;
        tipoRecibo = 3;
      } else if (modulo_.Servicos().ExisteReciboFaltas(v.empresa, v.contrato, inicio)) {
        situacao = 4;
        tipoRecibo = 5;
      } else {
        situacao = 8;
        tipoRecibo = 5;
      }
    }
    const TnValor agora(TnDataHora::Agora());
    if (devidos.Sinal() > 0 || tipoRecibo == 5)
      ExecutarSQLDireto(
          con, kSQLReciboFeriasIns,
          TnParametros{v.empresa, v.contrato, TnValor(inicio), TnValor(c.projetada), TnValor(c.projetada),
                       TnValor(std::max(devidos, TnDecimal::DeUnidades(0, 2))), 0, 0, TnValor(), TnValor("0"),
                       TnValor("1"), TnValor(v.dataPgtoResc), TnValor("0"), TnValor("0"), dobro, 0, tipoRecibo,
                       TnValor(), TnValor(), TnValor(), TnValor("0"), 0, TnValor(), 0, c.usuario, agora,
                       kOrigemCalculado, 1});
    ExecutarSQLDireto(con, kSQLPeriodoAquisUpdFerias,
                      TnParametros{situacao, cont.afastamento, cont.servicoMilitar, cont.licencaMaternidade,
                                   cont.licencaRemunerada, cont.faltas, TnValor(jaPagos), TnValor(abono), c.usuario,
                                   agora, kOrigemCalculado,
                                   TnValor(modulo_.Auxiliares().AtualizarDataLimite(v.empresa, v.contrato, cont.faltas, inicio)), v.empresa,
                                   v.contrato, TnValor(inicio)});
    if (devidos.Sinal() <= 0 && DiasEntre(inicio, c.projetada) < c.diasAvoFerias)
      ExecutarSQLDireto(con, kSQLPeriodoAquisDel3, TnParametros{v.empresa, v.contrato, TnValor(inicio)});
  }
}

// Open periods whose vacation was all taken before the termination are
// settled normally.
void TnEfeitosRescisao::QuitarPeriodosComFeriasGozadas(TnContextoAjuste& c) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  const TnValoresRescisao& v = c.v;
  const int tipoContr = InteiroOuZero(
      PegarValorCampo(con, "FUNCCONTRATO", "CODIGOTIPOCONTR", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                      {{"E", v.empresa}, {"C", v.contrato}}));
  modulo_.Auxiliares().CarregarPeriodoAquis(v.empresa, v.contrato, 1);
  std::vector<TnData> quitar;
  for (modulo_.Auxiliares().CurPeriodoAquis()->First(); !modulo_.Auxiliares().CurPeriodoAquis()->Eof(); modulo_.Auxiliares().CurPeriodoAquis()->Next()) {
    const TnData inicio = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAINICIAL").Valor());
    const TnData fim = DataOuVazia(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DATAFINAL").Valor());
    const TnDecimal jaPagos = Dec(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DIASJAPAGOS").Valor());
    const TnDecimal abono = Dec(modulo_.Auxiliares().CurPeriodoAquis()->FieldByName("DIASABONO").Valor());
    auto recibos = ExecutarSQL(con,
                               "SELECT DATAINICIALFERIAS, DIASFERIAS, DIASABONO FROM RECIBOFERIAS WHERE CODIGOEMPRESA "
                               "= :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D ORDER BY DATAINICIALFERIAS",
                               {{"E", v.empresa}, {"C", v.contrato}, {"D", inicio}});
    if (recibos->IsEmpty()) continue;
    TnDecimal saldo = TnDecimal::DeUnidades(0, 2), acumulado = TnDecimal::DeUnidades(0, 2);
    int d = 0;
    const int n = recibos->RecordCount();
    int k = 0;
    for (recibos->First(); !recibos->Eof(); recibos->Next(), ++k) {
      const TnData inicioFerias = DataOuVazia(recibos->Valor(0));
      const TnData corte = std::min(inicioFerias, fim);
      const auto cont = payroll::DiasAfastamento(v.empresa, v.contrato, inicio, corte, c.proporcional, TnData());
      const int sindicato = payroll::PegaCodigoSind(v.empresa, v.contrato, inicio);
      const TnData fimReferencia = payroll::GetDataFinalAtual(inicio, fim, k == n - 1 ? TnData() : inicioFerias);
      int avos = 0;
      bool porDia = false;
      std::unique_ptr<TnClientDataSet> convencao, tipo;
      if (sindicato > 0 && tipoContr > 0) {
        convencao = ExecutarSQL(con, kSQLConvencaoEmVigor, TnParametros{sindicato, sindicato, TnValor(inicioFerias)});
        tipo = ExecutarSQL(con, kSQLTipoContratoTodo, TnParametros{tipoContr});
      }
      if (convencao && tipo && !convencao->IsEmpty() && !tipo->IsEmpty()) {
        porDia = tipo->FieldByName("PROPORCCALCULOFERIASDIA").ComoString() == "1";
        avos = payroll::CalcularAvosFerias(inicio, fimReferencia, InteiroOuZero(convencao->FieldByName("CONTRPERAQUIS").Valor()),
                                         InteiroOuZero(convencao->FieldByName("DIASAVOFERIAS").Valor()), v.empresa,
                                         v.contrato, porDia, 0, cont.servicoMilitar, true, 0);
      } else {
        avos = payroll::CalcularAvosFerias(inicio, fimReferencia, 1, 15, v.empresa, v.contrato, false, 0,
                                         cont.servicoMilitar, true, 0);
      }
      const TnDecimal t = payroll::AvosFeriasDaContagem(avos, porDia);
      const auto direito = payroll::DiasDirFerias(v.empresa, v.contrato, cont.faltas, inicio);
      d = direito.diasDireito;
      TnDecimal r = TnDecimal::DeUnidades(0, 2);
      if (direito.base > 0 && d > 0)
        r = R2((t * TnDecimal(d) * direito.diasPorAvo).Dividir(TnDecimal(direito.base), 8));
      else if (direito.diasPorAvo.Sinal() > 0)
        r = R2(t * direito.diasPorAvo);
      r = std::min(r, TnDecimal(std::max(d, 0)));
      acumulado = acumulado + r;
      saldo = (saldo.Sinal() < 0 ? -saldo : saldo) + R2(r - jaPagos - abono);
    }
    if ((saldo.Sinal() < 0 && fim >= modulo_.FDataRescisao) || (saldo.Sinal() == 0 && acumulado >= TnDecimal(d)))
      quitar.push_back(inicio);
  }
  for (TnData inicio : quitar)
    ExecutarSQLDireto(con, kSQLPeriodoAquisUpd6,
                      TnParametros{2, c.usuario, TnValor(TnDataHora::Agora()), kOrigemCalculado, v.empresa, v.contrato,
                                   TnValor(inicio), 1});
}

}  // namespace corvane
