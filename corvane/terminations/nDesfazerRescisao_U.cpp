#include "nDesfazerRescisao_U.h"

#include <algorithm>

#include "nAuxiliaresRescisao_U.h"
#include "nServicosRescisao_U.h"
#include "nSQLRescisaoEfeitos_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/engine/nFeriasEventoRescisao_U.h"
#include "platform/payroll/rules/nRegrasExclusaoPeriodo_U.h"
#include "platform/payroll/rules/nRegrasFeriasRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kMsgCreditosFGTS =
    "Existem créditos de FGTS que devem ser excluídos manualmente, antes de excluir a rescisão.";
constexpr const char* kMsgReciboPeriodoAberto =
    "Funcionário possui recibo de férias calculado e o período aquisitivo está em aberto.\r\nCorrija o período "
    "aquisitivo ou remova o recibo de férias.";
constexpr const char* kMsgVerificarPeriodos =
    "Ao Excluir a rescisão o Período Aquisitivo poderá sofrer alteração!\r\nSerá necessário verificar os Períodos "
    "Aquisitivos!";
constexpr const char* kClassePeriodoAquis = "TnRuvDMPeriodoAquis";

}  // namespace

void TnDesfazerRescisao::DesfazerAjusteRescisao(TnDelta& delta, TnUpdateKind kind) {
  modulo_.FAlterouPeriodoAquis = false;
  // What the save applied: the stored values of a modified row.
  const TnValoresRescisao v = TnRuvDMRescisao::ValoresDoDelta(delta, kind == TnUpdateKind::ukModify);
  modulo_.ValoresAplicados() = v;
  struct TnLimpar {
    std::optional<TnValoresRescisao>& alvo;
    ~TnLimpar() { alvo.reset(); }
  } limpar{modulo_.ValoresAplicados()};
  TnDMConexao& con = modulo_.Contexto().Conexao();
  const TnValor usuario(std::max(modulo_.Contexto().CodigoUsuario(), 0));
  payroll::TnFiltroDebitoFolha debitos;
  debitos.empresa = v.empresa;
  debitos.contrato = v.contrato;
  debitos.complementar = v.sequencia;
  payroll::LimparDebitoFolha(debitos);
  ExcluirDebitosFGTSRescisao(v.empresa, v.contrato, v.tipoRescisao, v.sequencia);
  TnRuvUtilImpostoFederal::ExcluirDebitosImpostoFGTSRescisaoCalculoPatronal(
      con, v.empresa, v.contrato, v.dataResc.InicioDoMes(), v.dataPgtoResc, modulo_.PegarTipoDebitoFGTSRescisao(v.sequencia));
  if (v.tipoRescisao != 1) {
    const TnData compet = v.dataPgtoResc.SomarMeses(-1).InicioDoMes();
    for (const char* sql : {kSQLProvisao13DelRescisao, kSQLProvisaoFeriasDelRescisao})
      ExecutarSQLDireto(con, sql, TnParametros{v.empresa, v.contrato, TnValor(compet)});
    return;
  }
  // The provisions the save took away are the provision calculation's to
  // make again.
  modulo_.FAvisos.push_back("As provisões de 13º salário e férias do contrato " + std::to_string(v.contrato) + " a partir de " +
                    v.dataResc.ParaTextoMesAno() + " não foram restauradas: calcule as provisões novamente.");
  const TnData mes = v.dataResc.InicioDoMes();
  ExecutarSQLDireto(con, kSQLCagedRemunDel, TnParametros{v.empresa, v.contrato, TnValor(mes)});
  modulo_.SetCurFuncionario(v.empresa, v.contrato, v.dataResc);
  ExecutarSQLDireto(con, kSQLFuncContratoDemissaoDel, TnParametros{v.empresa, v.contrato});
  // Whatever the cause, the leave the save wrote.
  ExecutarSQLDireto(con, kSQLAfastamentoDelSeqFerias,
                    TnParametros{v.empresa, v.contrato, TnValor(v.dataResc), kSeqAfastamentoRescisao,
                                 kSitAfastamentoRescisao});
  ExecutarSQLDireto(con, kSQLCalcUpValeParcela2, TnParametros{v.empresa, v.contrato, TnValor(mes)});
  ExecutarSQLDireto(con, kSQLTransfFuncSaidaDelRescisao, TnParametros{v.empresa, v.contrato, TnValor(v.dataResc)});
  ExecutarSQLDireto(con, kSQLFuncContratoProfReabrir, TnParametros{TnValor(v.dataResc), v.empresa, v.contrato});
  modulo_.Auxiliares().CarregarTipoContrato(InteiroOuZero(modulo_.ValorFuncionario("CODIGOTIPOCONTR")));
  if (!modulo_.Auxiliares().CurTipoContrato() || modulo_.Auxiliares().CurTipoContrato()->IsEmpty() ||
      InteiroOuZero(modulo_.Auxiliares().CurTipoContrato()->FieldByName("CODIGODIRFERIAS").Valor()) <= 0)
    return;
  modulo_.SetCurSindicato(InteiroOuZero(modulo_.ValorFuncionario("CODIGOSIND")), v.dataResc);
  const int reavidos = modulo_.ValorSindicato("SOMARREAVFERIAS13").ComoString() == "1" ? v.diasAvReav : 0;
  const std::string homologacao =
      PegarValorCampo(con, "CAUSADEMISSAO", "CAUSAAFASTHOMOLOGNET", "CODIGOCAUSA = :C", {{"C", v.codigoCausa}})
          .ComoString();
  const TnData admissao = DataOuVazia(modulo_.ValorFuncionario("DATAADM"));
  const int termino = payroll::PegarDiasTerminoContrato(
      admissao, v.dataResc, InteiroOuZero(modulo_.ValorFuncionario("DIACONTREXP")),
      InteiroOuZero(modulo_.ValorFuncionario("DIAPRORROGCONTREXP")), InteiroOuZero(modulo_.ValorSindicato("RESCISAOFIMANTECIPADO")),
      homologacao, InteiroOuZero(modulo_.ValorFuncionario("TIPOCONTR")));
  modulo_.FAlterouPeriodoAquis = PegarTemRegistro(con, "PERIODOAQUIS", "DATAINICIAL",
                                          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SITPERIODO IN (3, 8)",
                                          {{"E", v.empresa}, {"C", v.contrato}});
  const TnData projetada = v.dataResc.SomarDias(v.diasAvInden + reavidos + termino);
  ReabrirPeriodosAquisRescisao(v.empresa, v.contrato, v.dataResc, kind);
  ExecutarSQLDireto(con, kSQLPeriodoAquisDel1Ferias, TnParametros{v.empresa, v.contrato, TnValor(v.dataResc)});
  modulo_.Auxiliares().CarregarPeriodoAquisUltimo(v.empresa, v.contrato);
  const bool temUltimo = modulo_.Auxiliares().CurPeriodoAquisUltimo() && !modulo_.Auxiliares().CurPeriodoAquisUltimo()->IsEmpty();
  const int sitUltimo = InteiroOuZero(modulo_.Auxiliares().ValorUltimo("SITPERIODO"));
  if (!(temUltimo && (sitUltimo == 1 || sitUltimo == 8)) && !modulo_.Importacao() && !modulo_.EhReintegracao()) {
    const TnData fimUltimo = DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAFINAL"));
    const TnData base = temUltimo ? fimUltimo : admissao.SomarDias(-1);
    const bool quitado = temUltimo && (sitUltimo == 2 || sitUltimo == 4);
    if (!quitado || projetada > fimUltimo) {
      const TnData inicio = base.SomarDias(1);
      ExecutarSQLDireto(con, kSQLPeriodoAquisInsContrato,
                        TnParametros{v.empresa, v.contrato, TnValor(inicio), TnValor(base.SomarAnos(1)), 1, 0, 0, 0,
                                     0, 0, 0, 0, TnValor(modulo_.Auxiliares().DataLimitePeriodoInserido(inicio)), usuario,
                                     TnValor(TnDataHora::Agora()), kOrigemCalculado});
    }
    modulo_.Auxiliares().CarregarPeriodoAquisUltimo(v.empresa, v.contrato);
  }
  if (!modulo_.Auxiliares().CurPeriodoAquisUltimo() || modulo_.Auxiliares().CurPeriodoAquisUltimo()->IsEmpty()) return;
  const TnData inicio = DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAINICIAL"));
  if (inicio > projetada) return;
  modulo_.Auxiliares().CarregarAfastServMilit(v.empresa, v.contrato, inicio);
  const int diasServMilitar =
      payroll::DiasAfastamento(v.empresa, v.contrato, inicio, TnData::Hoje(), true, DataOuVazia(modulo_.ValorFuncionario("DATADEM")))
          .servicoMilitar;
  if (modulo_.Servicos().ExisteReciboAposAviso() && modulo_.Auxiliares().VerificarPeriodoAquisQuitado(inicio)) return;
  ExecutarSQLDireto(con, kSQLPeriodoAquisUpd4Ferias,
                    TnParametros{modulo_.Auxiliares().ValorUltimo("SITPERIODO"), TnValor(inicio.SomarAnos(1).SomarDias(diasServMilitar - 1)),
                                 TnValor(modulo_.Auxiliares().AtualizarDataLimite(v.empresa, v.contrato, 0, inicio)), usuario,
                                 TnValor(TnDataHora::Agora()), kOrigemCalculado, v.empresa, v.contrato,
                                 TnValor(inicio)});
}

void TnDesfazerRescisao::ReabrirPeriodosAquisRescisao(int empresa, int contrato, TnData referencia,
                                                   TnUpdateKind kind) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  const TnValor usuario(std::max(modulo_.Contexto().CodigoUsuario(), 0));
  ExecutarSQLDireto(con, kSQLIRRFFolhaDelRecibosRescisao, TnParametros{empresa, contrato, empresa, contrato});
  payroll::ApagarFeriasEventoRescisao(con, empresa, contrato);
  ExecutarSQLDireto(con, kSQLReciboFeriasIRRFDelRescisao, TnParametros{empresa, contrato});
  ExecutarSQLDireto(con, kSQLReciboFeriasDelRescisao, TnParametros{empresa, contrato});
  ExecutarSQLDireto(con, kSQLPeriodoAquisReabrirRescisao,
                    TnParametros{usuario, TnValor(TnDataHora::Agora()), empresa, contrato});
  if (kind != TnUpdateKind::ukDelete) return;
  ExecutarSQLDireto(con, kSQLPeriodoAquisReabrirQuitados,
                    TnParametros{usuario, TnValor(TnDataHora::Agora()), empresa, contrato, TnValor(referencia),
                                 TnValor(referencia)});
}

void TnDesfazerRescisao::ExcluirDebitosFGTSRescisao(int empresa, int contrato, int tipoRescisao, int sequencia) {
  if (modulo_.EhReintegracao()) return;
  try {
    ExecutarSQLDireto(modulo_.Contexto().Conexao(), kSQLDebitoFGTSDelRescisao,
                      TnParametros{empresa, contrato, tipoRescisao == 1 ? 3 : 4, sequencia});
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("TnRuvDMRescisao.ExcluirDebitosFGTSRescisao.Exception", e.what(), {}, false);
    throw EDatabaseError(kMsgCreditosFGTS);
  }
}

bool TnDesfazerRescisao::PeriodoAbertoSemRecibo(int empresa, int contrato) {
  return !PegarTemRegistro(modulo_.Contexto().Conexao(),
                           "PERIODOAQUIS P JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
                           "R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND R.DATAINICIAL = P.DATAINICIAL",
                           "P.DATAINICIAL",
                           "P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C AND P.SITPERIODO = 1 AND "
                           "COALESCE(P.DIASJAPAGOS, 0) + COALESCE(P.DIASABONO, 0) = 0 AND R.TIPORECIBO NOT IN (4, 7)",
                           {{"E", empresa}, {"C", contrato}});
}

// The open periods nobody touched yet follow one another from the first of
// them, each a year long pushed by the military service inside it; then
// periods are added up to the limit.
void TnDesfazerRescisao::CorrigirPeriodosAquisitivos(int empresa, int contrato, TnData limite) {
  if (!PeriodoAbertoSemRecibo(empresa, contrato)) throw EDatabaseError(kMsgReciboPeriodoAberto);
  TnDMConexao& con = modulo_.Contexto().Conexao();
  const TnValor usuario(std::max(modulo_.Contexto().CodigoUsuario(), 0));
  auto abertos = ExecutarSQL(con, kSQLPeriodoAquisAbertosIntocados, TnParametros{empresa, contrato, empresa, contrato});
  auto servico = ExecutarSQL(con, modulo_.Auxiliares().PegarSQLAfastServMilitar(), {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}});
  TnData proximo;
  if (abertos->IsEmpty()) {
    modulo_.Auxiliares().CarregarPeriodoAquisUltimo(empresa, contrato);
    proximo = modulo_.Auxiliares().CurPeriodoAquisUltimo() && !modulo_.Auxiliares().CurPeriodoAquisUltimo()->IsEmpty()
                  ? DataOuVazia(modulo_.Auxiliares().ValorUltimo("DATAFINAL")).SomarDias(1)
                  : payroll::PegarDataAdmFunc(empresa, contrato);
  } else {
    abertos->First();
    TnData inicio = DataOuVazia(abertos->Valor(0));
    for (; !abertos->Eof(); abertos->Next()) {
      TnData fim = inicio.SomarAnos(1).SomarDias(-1);
      for (servico->First(); !servico->Eof(); servico->Next()) {
        const TnData afast = DataOuVazia(servico->Valor(0));
        if (afast >= inicio && afast <= fim) fim = fim.SomarDias(InteiroOuZero(servico->Valor(1)));
      }
      const TnData antigoInicio = DataOuVazia(abertos->Valor(0)), antigoFim = DataOuVazia(abertos->Valor(1));
      if (inicio != antigoInicio || fim != antigoFim)
        ExecutarSQLDireto(con, kSQLPeriodoAquisUpdDatas,
                          TnParametros{TnValor(inicio), TnValor(fim), usuario, TnValor(TnDataHora::Agora()),
                                       kOrigemCalculado, empresa, contrato, TnValor(antigoInicio)});
      inicio = fim.SomarDias(1);
    }
    proximo = inicio;
  }
  for (; !proximo.EhZero() && limite >= proximo; proximo = proximo.SomarAnos(1))
    ExecutarSQLDireto(con, kSQLPeriodoAquisInsContrato,
                      TnParametros{empresa, contrato, TnValor(proximo), TnValor(proximo.SomarAnos(1).SomarDias(-1)), 1,
                                   0, 0, 0, 0, 0, 0, 0, TnValor(modulo_.Auxiliares().DataLimitePeriodoInserido(proximo)), usuario,
                                   TnValor(TnDataHora::Agora()), kOrigemCalculado});
}

// After the row is gone: the contract of a complementary termination, the
// warning about the periods and the periods' screen.
void TnDesfazerRescisao::DepoisExcluirRescisao(const TnValoresRescisao& v) {
  if (v.tipoRescisao != 1) ExecutarFuncContratoUpd2(v.empresa, v.contrato);
  if (modulo_.FAlterouPeriodoAquis) AvisarPeriodosAquisAlterados(v.empresa, v.contrato);
}

void TnDesfazerRescisao::ExecutarFuncContratoUpd2(int empresa, int contrato) {
  TnDMConexao& con = modulo_.Contexto().Conexao();
  con.StartTransaction(1);
  try {
    ExecutarSQLDireto(con, kSQLFuncContratoUpd2, TnParametros{empresa, contrato});
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

// Only on the web client's form of one worker, outside imports,
// reinstatements and tests.
void TnDesfazerRescisao::AvisarPeriodosAquisAlterados(int empresa, int contrato) {
  if (modulo_.SemForm() || modulo_.Coletivo() != TnTipoColetivo::tnColetivoIndividual || modulo_.Importacao() || modulo_.EhReintegracao() ||
      modulo_.ModoTeste() || fw::ModoTeste())
    return;
  nMessageDlg(kMsgVerificarPeriodos, TnTipoDialogo::Informacao, {"OK"});
  if (!nFindClass(kClassePeriodoAquis)) return;
  modulo_.Auxiliares().CarregarPeriodoAquisUltimo(empresa, contrato);
  auto* periodos = dynamic_cast<TnDMClientDataSet*>(&fw::ShowForm(kClassePeriodoAquis));
  if (!periodos) return;
  TnClientDataSet& ds = periodos->nClientDataSet();
  if (ds.Active())
    ds.Refresh();
  else
    ds.Open();
  if (modulo_.Auxiliares().CurPeriodoAquisUltimo() && !modulo_.Auxiliares().CurPeriodoAquisUltimo()->IsEmpty())
    ds.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
              {TnValor(empresa), TnValor(contrato), modulo_.Auxiliares().ValorUltimo("DATAINICIAL")});
}

}  // namespace corvane
