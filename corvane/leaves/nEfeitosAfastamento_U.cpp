// The pair of provider steps of a leave's apply (nEfeitosAfastamento_U.h).
#include <charconv>
#include <stdexcept>
#include <string>

#include "nEfeitosAfastamento_U.h"
#include "nRuvDMAfastamento_U.h"
#include "nCamposAfastamento_U.h"
#include "nChecagensAfastamento_U.h"
#include "nPeriodosAfastamento_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvOFuncExameMed_U.h"
#include "platform/payroll/rules/nRuvUtilValidarDataAfastamento_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncEstabil_U.h"
#include "corvane/terminations/nSQLRescisaoEfeitos_U.h"
#include "corvane/vacations/nEfeitosReciboFerias_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kClasseAfastamentoEfeitos = "TnRuvDMAfastamento";
constexpr const char* kPrefixoDepois = "TnRuvDMAfastamento.nDataSetProviderAfterUpdateRecord\r\n";
constexpr const char* kPrefixoAntes = "TnRuvDMAfastamento.nDataSetProviderBeforeUpdateRecord\r\n";
constexpr const char* kMsgProrrogarContratoExp = "Não foi possível prorrogar os dias do contrato de experiência";
constexpr const char* kMsgDiminuirContratoExp = "Não foi possível diminuir os dias do contrato de experiência";
constexpr const char* kMsgFaseContratoExp = "Não foi possível verificar o período de experiência.";

// The situation code of a transfer to another branch, whose termination of
// cause 99 and transfer-out row the leave made.
constexpr int kSitTransferencia = 12;
constexpr int kCausaTransferencia = 99;
// The dismissal motive of a CPF change (CAUSADEMISSAO.CODIGOMOTIVODESLIG).
constexpr int kMotivoMudancaCPF = 36;
// The statement of the stability history's row a leave gave (the contract
// registration's insert of FUNCESTABIL, bound by name).
constexpr const char* kSQLFuncEstabilIns = "FuncEstabilIns";
// The origin of a stability row a leave wrote.
constexpr int kOrigemEstabilidadeAfastamento = 2;

TnData DataDeDMAfastamentoEfeitos(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
int InteiroDe(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
std::string TextoDe(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }

TnValor Antigo(const TnDelta& delta, const char* campo) {
  const int i = delta.IndiceCampo(campo);
  return i < 0 ? TnValor() : delta.OldValue(i);
}

bool EhTipo(TnTipoSituacao t, std::initializer_list<TnTipoSituacao> tipos) {
  for (TnTipoSituacao x : tipos)
    if (t == x) return true;
  return false;
}

// A number typed in a field that shows a text; 0 when it is not one.
int NumeroDoTexto(const TnField& campo) {
  const std::string texto(ApararEspacos(campo.ComoString()));
  int n = 0;
  const char* fim = texto.data() + texto.size();
  if (texto.empty() || std::from_chars(texto.data(), fim, n).ptr != fim) return 0;
  return n;
}

TnValor Usuario() {
  const int u = TnContextoHost::Atual().CodigoUsuario();
  return TnValor(u < 0 ? 0 : u);
}

// The extension is written when the company takes part in the extended-leave
// programme and the row names its kind and situation.
bool TemProrrogacao(const TnDelta& delta) {
  return InteiroDe(PegarValorDelta(delta, "TIPOPRORROG")) != 0 && PegarValorExternalVar("gProrrogaLicMat") == "1" &&
         !PegarValorDelta(delta, "CODIGOSITPRORROGALICMAT").EhNulo();
}

}  // namespace

void TnEfeitosAfastamento::VerificarFase(std::string_view fase) {
  if (verificacaoFase_) verificacaoFase_(fase);
}

TnPeriodosAfastamento::TnFamiliaPeriodo TnEfeitosAfastamento::FamiliaPeriodo(TnDelta& delta, bool valorAntigo) const {
  if (EhTipo(dm_.Checagens().TipoSituacaoVerificada(), {TnTipoSituacao::ts27, TnTipoSituacao::ts99})) {
    const TnValor perde = valorAntigo ? Antigo(delta, "PERDEFERIAS") : PegarValorDelta(delta, "PERDEFERIAS");
    return TextoDe(perde) == "1" ? TnPeriodosAfastamento::TnFamiliaPeriodo::Faltas : TnPeriodosAfastamento::TnFamiliaPeriodo::Nenhuma;
  }
  switch (dm_.Checagens().PerdeFeriasSituacao()) {
    case 3: return TnPeriodosAfastamento::TnFamiliaPeriodo::Acrescimo;
    case 1: return TnPeriodosAfastamento::TnFamiliaPeriodo::SeisMeses;
    case 2: return TnPeriodosAfastamento::TnFamiliaPeriodo::TrintaDias;
    default: return TnPeriodosAfastamento::TnFamiliaPeriodo::Nenhuma;
  }
}

// ---------------------------------------------------------------- after the row

void TnEfeitosAfastamento::AplicarEfeitosAfastamento(TnDelta& delta, TnUpdateKind kind) {
  dm_.Periodos().Reiniciar();
  if (kind != TnUpdateKind::ukDelete && EhTipo(dm_.Checagens().TipoSituacaoVerificada(), {TnTipoSituacao::ts14, TnTipoSituacao::ts18})) {
    GravarProrrogacaoLicenca(delta);
    VerificarFase("prorrogacao");
  }
  switch (kind) {
    case TnUpdateKind::ukDelete:
      try {
        dm_.Periodos().RecontarPeriodosExclusao(delta, FamiliaPeriodo(delta, true));
        VerificarFase("periodos");
      } catch (const std::exception& e) {
        throw std::runtime_error(kPrefixoDepois + std::string(e.what()));
      }
      break;
    case TnUpdateKind::ukInsert:
      GravarEstabilidade(delta);
      AtualizarContratoTransferencia(delta);
      VerificarFase("estabilidade");
      dm_.Periodos().RederivarPeriodos(delta, kind, FamiliaPeriodo(delta, false));
      VerificarFase("periodos");
      break;
    case TnUpdateKind::ukModify:
      SubstituirEstabilidade(delta);
      VerificarFase("estabilidade");
      dm_.Periodos().RederivarPeriodos(delta, kind, FamiliaPeriodo(delta, false));
      VerificarFase("periodos");
      break;
  }
  if (dm_.Importacao() || EhCloud()) return;
  if (kind != TnUpdateKind::ukInsert) {
    RemoverExameRetorno(delta, kind);
    VerificarFase("exame");
  }
  if (kind != TnUpdateKind::ukDelete) {
    ValidarDataAfastamentoCalculo();
    VerificarFase("validacao");
  }
}

// The extended-leave programme's row (Lei 11.770/2008; paternity Lei
// 13.257/2016): from the day after the leave's effective end, for the days of
// its kind, sequence 1 of that date. Written with bound values.
void TnEfeitosAfastamento::GravarProrrogacaoLicenca(TnDelta& delta) {
  if (!TemProrrogacao(delta)) return;
  const TnData termino = dm_.PegarDataTerminoDelta(delta);
  if (termino.EhZero()) return;
  const int dias = PegarDiasProrrogacao(InteiroDe(PegarValorDelta(delta, "TIPOPRORROG")));
  const TnData inicio = termino.SomarDias(1), fim = termino.SomarDias(dias);
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const int situacao = InteiroDe(PegarValorDelta(delta, "CODIGOSITPRORROGALICMAT"));
  const int status = TRuveSocialS2230StatusEnvio(InteiroDe(empresa), inicio, fim,
                                                 TneSocialUtil::PegarAfastamentoeSocial(situacao))
                         .ObterStatusEnvio();
  const auto v = [&](const char* campo) { return PegarValorDelta(delta, campo); };
  ExecutarSQLDireto(TnRuvSQLAfastamentos::SQLGetAfastamentoIns2(),
                    TnParametros{{"CODIGOEMPRESA", empresa},
                                 {"CODIGOFUNCCONTR", v("CODIGOFUNCCONTR")},
                                 {"DATAAFAST", TnValor(inicio)},
                                 {"SEQ", TnValor(1)},
                                 {"QTDEHORAFALTA", TnValor()},
                                 {"HORAAFAST", TnValor()},
                                 {"CODIGOSIT", TnValor(situacao)},
                                 {"DIASLICMEDICA", TnValor(0)},
                                 {"DATATERMINO", TnValor(fim)},
                                 {"HORATERMINO", v("HORATERMINO")},
                                 {"DATAPREVTERMINO", v("DATAPREVTERMINO")},
                                 {"PERDEVALETRANSP", v("PERDEVALETRANSP")},
                                 {"QTDEVALETRANSP", v("QTDEVALETRANSP")},
                                 {"PERDEDSR", v("PERDEDSR")},
                                 {"PERDEFERIAS", v("PERDEFERIAS")},
                                 {"EXAMERETORNO", v("EXAMERETORNO")},
                                 {"OBSERV", v("OBSERV")},
                                 {"ORIGEMDADO", TnValor(0)},
                                 {"TIPOPRORROG", v("TIPOPRORROG")},
                                 {"STATUSENVIOESOCIAL", TnValor(status)},
                                 {"ENVIARDATATERMINOESOCIAL", v("ENVIARDATATERMINOESOCIAL")}});
}

// The stability typed on the leave's form, as a row of the stability history.
void TnEfeitosAfastamento::GravarEstabilidade(TnDelta& delta) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIALESTABIL");
  const int codigo = NumeroDoTexto(ds.FieldByName("CODIGOESTABIL"));
  if (inicio.EhNulo() || codigo <= 0) return;
  ExecutarSQLDireto(kSQLFuncEstabilIns,
                    TnParametros{{"CODIGOEMPRESA", PegarValorDelta(delta, "CODIGOEMPRESA")},
                                 {"CODIGOFUNCCONTR", PegarValorDelta(delta, "CODIGOFUNCCONTR")},
                                 {"DATAINICIAL", inicio.Valor()},
                                 {"DATAFINAL", ds.FieldByName("DATAFINALESTABIL").Valor()},
                                 {"CODIGOESTABIL", TnValor(codigo)},
                                 {"CODIGOMOTIVO", TnValor(NumeroDoTexto(ds.FieldByName("CODIGOMOTIVO")))},
                                 {"DATAAFAST", PegarValorDelta(delta, "DATAAFAST")},
                                 {"SEQAFAST", PegarValorDelta(delta, "SEQ")},
                                 {"ORIGEMDADO", TnValor(kOrigemEstabilidadeAfastamento)},
                                 {"CODIGOUSUARIO", Usuario()},
                                 {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
}

void TnEfeitosAfastamento::SubstituirEstabilidade(TnDelta& delta) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  ExecutarSQLDireto(kSQLFuncEstabilDel2,
                    TnValores{TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA")), TnValor(InteiroDaLinha(ds, "CODIGOFUNCCONTR")),
                              ds.FieldByName("DATAAFAST").Valor(), ds.FieldByName("SEQ").Valor()});
  if (!dm_.Campos().EscrevendoEstabilidade()) GravarEstabilidade(delta);
}

// A transfer to another branch or a CPF change ends the contract on the
// leave's date (alteration kind 2), as a termination does.
void TnEfeitosAfastamento::AtualizarContratoTransferencia(TnDelta& delta) {
  const TnTipoSituacao tipo = corvane::PegaTipoSit(InteiroDe(PegarValorDelta(delta, "CODIGOSIT")));
  if (!EhTipo(tipo, {TnTipoSituacao::ts12, TnTipoSituacao::ts46})) return;
  ExecutarSQLDireto(kSQLFuncContratoUpd1,
                    TnValores{PegarValorDelta(delta, "DATAAFAST"), TnValor(2), PegarValorDelta(delta, "CODIGOEMPRESA"),
                              PegarValorDelta(delta, "CODIGOFUNCCONTR")});
}

// The return-to-work exam of the leave's end goes when the leave goes, or
// when its end or situation changed.
void TnEfeitosAfastamento::RemoverExameRetorno(TnDelta& delta, TnUpdateKind kind) {
  TnRuvOFuncExameMed exame;
  exame.TipoExame = kExameMedRetornoTrabalho;
  exame.CodigoEmpresa = InteiroDe(PegarValorDelta(delta, "CODIGOEMPRESA"));
  exame.CodigoFuncContr = InteiroDe(PegarValorDelta(delta, "CODIGOFUNCCONTR"));
  if (kind == TnUpdateKind::ukDelete) {
    exame.DataExame = DataDeDMAfastamentoEfeitos(PegarValorDelta(delta, "DATATERMINO"));
    exame.RemoverExameMedicoPorDataETipo();
    return;
  }
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string enviar = ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString();
  const auto mudou = [&](const char* campo) { return !(Antigo(delta, campo) == PegarValorDelta(delta, campo)); };
  const bool moveu = (enviar == "1" && mudou("DATATERMINO")) || (enviar == "2" && mudou("DATAPREVTERMINO")) ||
                     mudou("CODIGOSIT");
  if (!moveu) return;
  const auto antigaOuAtual = [&](const char* campo) {
    const TnValor antigo = Antigo(delta, campo);
    return antigo.EhNulo() ? DataDeDMAfastamentoEfeitos(ds.FieldByName(campo).Valor()) : antigo.ComoData();
  };
  exame.DataExame = enviar == "1" ? antigaOuAtual("DATATERMINO") : enviar == "2" ? antigaOuAtual("DATAPREVTERMINO") : TnData();
  exame.RemoverExameMedicoPorDataETipo();
}

void TnEfeitosAfastamento::ValidarDataAfastamentoCalculo() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  TnRuvUtilValidarDataAfastamento validacao(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"),
                                            "", 1, true, DataDeDMAfastamentoEfeitos(ds.FieldByName("DATAAFAST").Valor()));
  validacao.CarregarDados();
  validacao.ExecutarValidacao();
}

// ---------------------------------------------------------------- before the row

void TnEfeitosAfastamento::DesfazerEfeitosAfastamento(TnDelta& delta, TnUpdateKind kind) {
  if (kind != TnUpdateKind::ukInsert) ExcluirProrrogacaoLicenca(delta);
  const int iDias = delta.IndiceCampo("DIASPRORROGCONTREXP");
  switch (kind) {
    case TnUpdateKind::ukDelete:
      if (InteiroDe(PegarValorDelta(delta, "DIASPRORROGCONTREXP")) > 0)
        DiminuirDiasContratoExperiencia(InteiroDe(PegarValorDelta(delta, "CODIGOEMPRESA")),
                                        InteiroDe(PegarValorDelta(delta, "CODIGOFUNCCONTR")),
                                        InteiroDe(PegarValorDelta(delta, "CODIGOSIT")), dm_.PegarDataTerminoDelta(delta),
                                        DataDeDMAfastamentoEfeitos(PegarValorDelta(delta, "DATAAFAST")));
      VerificarFase("contrato");
      try {
        ExcluirVinculosTransferencia(delta);
        ExcluirVinculosMudancaCPF(delta);
      } catch (const std::exception& e) {
        throw std::runtime_error(kPrefixoAntes + std::string(e.what()));
      }
      VerificarFase("transferencia");
      break;
    case TnUpdateKind::ukModify: {
      if (InteiroDe(Antigo(delta, "DIASPRORROGCONTREXP")) > 0) {
        const TnValor terminoAntigo = Antigo(delta, "DATATERMINO");
        DiminuirDiasContratoExperiencia(InteiroDe(Antigo(delta, "CODIGOEMPRESA")),
                                        InteiroDe(Antigo(delta, "CODIGOFUNCCONTR")),
                                        InteiroDe(Antigo(delta, "CODIGOSIT")),
                                        terminoAntigo.EhNulo() ? dm_.PegarDataTerminoDelta(delta) : terminoAntigo.ComoData(),
                                        DataDeDMAfastamentoEfeitos(Antigo(delta, "DATAAFAST")));
      }
      const int dias = ProrrogarDiasContratoExperiencia();
      if (iDias >= 0) delta.SetNewValue(iDias, TnValor(dias));
      VerificarFase("contrato");
      dm_.Periodos().RestaurarPeriodos(delta, FamiliaPeriodo(delta, true));
      VerificarFase("restauracao");
      break;
    }
    case TnUpdateKind::ukInsert: {
      const int dias = ProrrogarDiasContratoExperiencia();
      if (iDias >= 0) delta.SetNewValue(iDias, TnValor(dias));
      VerificarFase("contrato");
      break;
    }
  }
  TAlteracaoRetificacao::GravarTipoAlteracaoNaoPeriodicos(delta, kClasseAfastamentoEfeitos);
}

// The extension row the after step wrote from the day after the old
// effective end.
void TnEfeitosAfastamento::ExcluirProrrogacaoLicenca(TnDelta& delta) {
  if (!EhTipo(dm_.Checagens().TipoSituacaoVerificada(), {TnTipoSituacao::ts14, TnTipoSituacao::ts18}) || !TemProrrogacao(delta)) return;
  const TnData fimAntigo = DataTerminoEfetiva(Antigo(delta, "ENVIARDATATERMINOESOCIAL"), Antigo(delta, "DATATERMINO"),
                                              Antigo(delta, "DATAPREVTERMINO"));
  if (fimAntigo.EhZero()) return;
  ExecutarSQLDireto(kSQLAfastamentoDelSeq,
                    TnValores{PegarValorDelta(delta, "CODIGOEMPRESA"), PegarValorDelta(delta, "CODIGOFUNCCONTR"),
                              TnValor(fimAntigo.SomarDias(1)), TnValor(1), Antigo(delta, "CODIGOSITPRORROGALICMAT")});
}

void TnEfeitosAfastamento::ExcluirVinculosTransferencia(TnDelta& delta) {
  if (InteiroDe(PegarValorDelta(delta, "CODIGOSIT")) != kSitTransferencia) return;
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR"),
                data = PegarValorDelta(delta, "DATAAFAST");
  ExecutarSQLDireto(kSQLRescisaoDel, TnValores{empresa, contrato, TnValor(kCausaTransferencia), data});
  ExecutarSQLDireto(kSQLTransfFuncSaidaDelRescisao, TnValores{empresa, contrato, data});
}

// Only a deleted CPF-change leave takes its termination (the cause of motive
// 36) and transfer-out row of its date with it.
void TnEfeitosAfastamento::ExcluirVinculosMudancaCPF(TnDelta& delta) {
  if (corvane::PegaTipoSit(InteiroDe(PegarValorDelta(delta, "CODIGOSIT"))) != TnTipoSituacao::ts46) return;
  const TnValor causa = PegarValorCampo("CAUSADEMISSAO", "CODIGOCAUSA", "CODIGOMOTIVODESLIG = :M",
                                        TnValores{TnValor(kMotivoMudancaCPF)});
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), contrato = PegarValorDelta(delta, "CODIGOFUNCCONTR"),
                data = PegarValorDelta(delta, "DATAAFAST");
  ExecutarSQLDireto(kSQLRescisaoDel, TnValores{empresa, contrato, TnValor(InteiroDe(causa)), data});
  ExecutarSQLDireto(kSQLTransfFuncSaidaDelRescisao, TnValores{empresa, contrato, data});
}

// ---------------------------------------------------------------- experience contract

int TnEfeitosAfastamento::PegarFaseContratoExperiencia(TnData data, int codigoEmpresa, int codigoFuncContr) {
  auto c = ExecutarSQL("SELECT DATAADM, DIACONTREXP, DIAPRORROGCONTREXP FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E "
                       "AND CODIGOFUNCCONTR = :C",
                       TnValores{TnValor(codigoEmpresa), TnValor(codigoFuncContr)});
  if (c->IsEmpty()) throw std::runtime_error(kMsgFaseContratoExp);
  const TnData admissao = DataDeDMAfastamentoEfeitos(c->FieldByName("DATAADM").Valor());
  const int dias = InteiroDe(c->FieldByName("DIACONTREXP").Valor());
  const int prorrogacao = InteiroDe(c->FieldByName("DIAPRORROGCONTREXP").Valor());
  // A contract without an experience term has no phase.
  if (admissao.EhZero() || dias <= 0) return 0;
  if (admissao <= data && data <= admissao.SomarDias(dias)) return 1;
  if (prorrogacao > 0 && admissao.SomarDias(dias + 1) <= data && data <= admissao.SomarDias(dias + prorrogacao))
    return 2;
  return 0;
}

namespace {

// Lengthens (or, with negative days, shortens) the term of the phase, in the
// row's apply.
void AjustarTermoExperiencia(int fase, int dias, int empresa, int contrato, const char* falha) {
  const char* sql = fase == 1 ? "update FUNCCONTRATO set DIACONTREXP = DIACONTREXP + :pDIACONTREXP where CODIGOEMPRESA = "
                                ":pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr"
                              : "update FUNCCONTRATO set DIAPRORROGCONTREXP = DIAPRORROGCONTREXP + :pDIAPRORROGCONTREXP "
                                "where CODIGOEMPRESA = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr";
  try {
    ExecutarSQLDireto(sql, TnValores{TnValor(dias), TnValor(empresa), TnValor(contrato)});
  } catch (const std::exception&) {
    throw std::runtime_error(falha);
  }
}

bool ProrrogaContrato(int codigoSit) {
  return codigoSit > 0 && TextoDe(PegarValorSituacao(codigoSit, "PRORROGACONTRATOEXP")) == "1";
}

}  // namespace

int TnEfeitosAfastamento::ProrrogarDiasContratoExperiencia() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const std::string enviar = ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString();
  const TnData inicio = DataDeDMAfastamentoEfeitos(ds.FieldByName("DATAAFAST").Valor());
  const TnData termino = enviar == "1" ? DataDeDMAfastamentoEfeitos(ds.FieldByName("DATATERMINO").Valor())
                         : enviar == "2" ? DataDeDMAfastamentoEfeitos(ds.FieldByName("DATAPREVTERMINO").Valor())
                                         : TnData();
  // The first 15 days of a leave do not lengthen the contract.
  if (termino.EhZero() || termino.Dias() - inicio.Dias() <= 14) return 0;
  const int codigoSit = InteiroDaLinha(ds, "CODIGOSIT");
  if (PegarValorSituacao(codigoSit, "CODIGOSIT").EhNulo()) return 0;
  const int empresa = InteiroDaLinha(ds, "CODIGOEMPRESA"), contrato = InteiroDaLinha(ds, "CODIGOFUNCCONTR");
  const int fase = PegarFaseContratoExperiencia(inicio, empresa, contrato);
  if (!ProrrogaContrato(codigoSit) || (fase != 1 && fase != 2)) return 0;
  const int dias = termino.Dias() - inicio.Dias() - 14;
  AjustarTermoExperiencia(fase, dias, empresa, contrato, kMsgProrrogarContratoExp);
  return dias;
}

void TnEfeitosAfastamento::DiminuirDiasContratoExperiencia(int codigoEmpresa, int codigoFuncContr, int codigoSit,
                                                         TnData termino, TnData inicio) {
  if (PegarValorSituacao(codigoSit, "CODIGOSIT").EhNulo()) return;
  const int fase = PegarFaseContratoExperiencia(inicio, codigoEmpresa, codigoFuncContr);
  if (!ProrrogaContrato(codigoSit) || (fase != 1 && fase != 2)) return;
  const int dias = termino.EhZero() ? 0 : termino.Dias() - inicio.Dias() - 14;
  if (dias <= 0) return;
  AjustarTermoExperiencia(fase, -dias, codigoEmpresa, codigoFuncContr, kMsgDiminuirContratoExp);
}

}  // namespace corvane
