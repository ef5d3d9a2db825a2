#include "nRuvDMCDSDataInicial_U.h"

#include <nlohmann/json.hpp>

#include "platform/bookkeeping/nAvisoEventoExclusao_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// The start columns of the histories a selection "from a date" reads as
// "in force from".
constexpr const char* kColunasVigencia[] = {"DATAINICIAL", "DATATRANSF", "INICIOANUIDADE"};
constexpr const char* kAliasVigencia = "F";

constexpr std::int16_t kOrigemDigitado = 2;
// TIPOCONTRATO.TIPOCONTR of a fixed-term contract.
constexpr const char* kTipoContrPrazoDeterminado = "01";

std::string QualificadoDMCDSDataInicial(std::string_view alias, std::string_view coluna) {
  return alias.empty() ? std::string(coluna) : std::string(alias) + "." + std::string(coluna);
}

// Company, contract and a start date of the row being posted or deleted.
TnParametros ChaveHistorico(const TnValor& empresa, const TnValor& contrato, const TnValor& data) {
  return {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", data}};
}

TnData DataInicialDe(const TnClientDataSet& ds) {
  const TnField& f = ds.FieldByName("DATAINICIAL");
  return f.EhNulo() ? TnData() : f.ComoData();
}

std::optional<std::string> CondicaoDoHistorico(const TnNomeSelecao& nome, const std::string& tabela,
                                               const std::string& alias) {
  if (auto vigencia = CondicaoSelecaoVigencia(nome, tabela, alias)) return vigencia;
  return CondicaoSelecaoRescisao(nome, tabela, alias);
}

}  // namespace

// ---------------------------------------------------------------- selection

std::optional<std::string> CondicaoSelecaoVigencia(const TnNomeSelecao& nome, const std::string& tabela,
                                                   const std::string& alias) {
  if (nome.operador != ">=") return std::nullopt;
  const TnTabelaDef* t = TnDicionario::Instancia()->Tabela(tabela);
  if (!t || !t->Coluna("CODIGOEMPRESA") || !t->Coluna("CODIGOFUNCCONTR") || !t->Coluna(nome.campo))
    return std::nullopt;
  bool ehVigencia = false;
  for (const char* c : kColunasVigencia) ehVigencia = ehVigencia || IguaisSemCaixa(c, nome.campo);
  if (!ehVigencia) return std::nullopt;
  const std::string coluna = QualificadoDMCDSDataInicial(alias, nome.campo);
  const std::string param = ":" + nome.nome;
  auto f = [](std::string_view c) { return QualificadoDMCDSDataInicial(kAliasVigencia, c); };
  return "(" + coluna + ">=(SELECT MAX(" + f(nome.campo) + ") FROM " + tabela + " " + kAliasVigencia + " WHERE " +
         f("CodigoEmpresa") + "=" + QualificadoDMCDSDataInicial(alias, "CodigoEmpresa") + " AND " + f("CodigoFuncContr") + "=" +
         QualificadoDMCDSDataInicial(alias, "CodigoFuncContr") + " AND " + f(nome.campo) + "<=" + param + ") OR " + coluna +
         ">=" + param + ")";
}

std::optional<std::string> TnRuvDMCDSDataInicial::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  if (auto vigencia = CondicaoSelecaoVigencia(nome, TabelaPrincipal(), alias)) return vigencia;
  return TnDMClientDataSetRescisaoeSocial::CondicaoSelecao(nome, alias);
}

std::optional<std::string> TnRuvDCCDSDataInicial::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  if (auto propria = TnDMConsulta::CondicaoSelecao(nome, alias)) return propria;
  return CondicaoDoHistorico(nome, TabelaPrincipal(), alias);
}

void TnRuvDCCDSDataInicial::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
}

// ---------------------------------------------------------------- shared rules

void AbrirOuAtualizar(std::unique_ptr<TnClientDataSet>& cursor, std::string_view nomeSQL, const TnParametros& p) {
  if (!cursor)
    cursor = ExecutarSQL(nomeSQL, p);
  else
    RefreshSQL(*cursor, p);
}

void ChecarPeriodosCalculoDoHistorico(std::unique_ptr<TnClientDataSet>& cursor, std::string_view nomeSQL,
                                      const TnValor& empresa, const TnValor& contrato, const TnValor& dataInicial) {
  AbrirOuAtualizar(cursor, nomeSQL, ChaveHistorico(empresa, contrato, dataInicial));
  if (cursor->IsEmpty()) return;
  std::string periodos;
  for (cursor->First(); !cursor->Eof(); cursor->Next())
    periodos += (periodos.empty() ? "" : ", ") + cursor->Fields(0).ComoString();
  throw std::runtime_error(std::string(kMsgPeriodoUtilizando) + "\n" + periodos + "\n" + kMsgExcluirFichaFinanceira);
}

TnValor TnRuvDMCDSDataInicial::Empresa() const { return nClientDataSet().FieldByName("CODIGOEMPRESA").Valor(); }
TnValor TnRuvDMCDSDataInicial::Contrato() const { return nClientDataSet().FieldByName("CODIGOFUNCCONTR").Valor(); }
TnData TnRuvDMCDSDataInicial::DataInicial() const { return DataInicialDe(nClientDataSet()); }

void TnRuvDMCDSDataInicial::DataModuleDestroy() {
  DestruirSQL(periodos_);
  DestruirSQL(anterior_);
  statusEsocial_.reset();
  TnDMClientDataSetRescisaoeSocial::DataModuleDestroy();
}

void TnRuvDCCDSDataInicial::DataModuleDestroy() {
  DestruirSQL(periodos_);
  TnDMConsulta::DataModuleDestroy();
}

void TnRuvDMCDSDataInicial::ChecarEmpresaEContrato() const {
  const TnValor empresa = Empresa(), contrato = Contrato();
  if (empresa.EhNulo() || empresa.ComoInteger() < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (contrato.EhNulo() || contrato.ComoInt64() < 1) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
}

// The row that starts on the admission date itself is the contract's first.
void TnRuvDMCDSDataInicial::ChecarDataInicialAdmissao() const {
  const TnData inicio = DataInicial();
  if (inicio.EhZero()) throw EnField("DATAINICIAL", kMsgDataInicialVazia);
  const TnData admissao = payroll::PegarDataAdmFunc(Empresa().ComoInteger(), Contrato().ComoInteger());
  if (!admissao.EhZero() && inicio < admissao) throw EnField("DATAINICIAL", kMsgDataInicialAntesAdmissao);
}

void TnRuvDMCDSDataInicial::ChecarExclusaoDataAdmissao() const { ChecarExclusaoDataAdmissaoHistorico(nClientDataSet()); }

void ChecarExclusaoDataAdmissaoHistorico(const TnClientDataSet& ds, std::string_view coluna) {
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor(), contrato = ds.FieldByName("CODIGOFUNCCONTR").Valor();
  const TnField& data = ds.FieldByName(coluna);
  const TnData inicio = data.EhNulo() ? TnData() : data.ComoData();
  if (!inicio.EhZero() && !empresa.EhNulo() && !contrato.EhNulo() &&
      inicio == payroll::PegarDataAdmFunc(empresa.ComoInteger(), contrato.ComoInteger()))
    throw std::runtime_error(kMsgHistoricoDaAdmissao);
}

void TnRuvDMCDSDataInicial::AvisarEventoExclusao() const {
  if (Empresa().EhNulo() || Contrato().EhNulo() || DataInicial().EhZero()) return;
  TneSocialUtil::MostrarMensagemEventoEventoExclusao(Empresa().ComoInteger(), Contrato().ComoInteger(), DataInicial());
}

void TnRuvDMCDSDataInicial::DepoisConfigurar() {
  TnDMClientDataSetRescisaoeSocial::DepoisConfigurar();
  CriarLabelStatus();
  HabilitarAcaoeSocial();
}

void TnRuvDMCDSDataInicial::CriarLabelStatus() {
  statusEsocial_ = std::make_unique<TneSocialLabelStatus>(*this, "DATAINICIAL");
}

void TnRuvDMCDSDataInicial::HabilitarAcaoeSocial() {
  if (EhHttp() || EhHttpExe()) return;
  SetAcaoGerarTransacaoHabilitada(AcaoeSocialHistoricoHabilitada(nClientDataSet()));
}

bool AcaoeSocialHistoricoHabilitada(const TnClientDataSet& ds, std::string_view coluna) {
  if (!ds.Active() || (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert)) return false;
  const TnValor e = ds.FieldByName("CODIGOEMPRESA").Valor(), c = ds.FieldByName("CODIGOFUNCCONTR").Valor();
  const TnField& data = ds.FieldByName(coluna);
  const TnData inicio = data.EhNulo() ? TnData() : data.ComoData();
  if (e.EhNulo() || c.EhNulo() || inicio.EhZero()) return false;
  const int empresa = e.ComoInteger(), contrato = c.ComoInteger();
  const TnValor demissao = PegarValorCampo("FUNCCONTRATO", "DATADEM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                           {{"E", empresa}, {"C", contrato}});
  return demissao.EhNulo() && inicio > payroll::PegarDataAdmFunc(empresa, contrato) &&
         EmpresaAtendeFaseamento(empresa, inicio, kTipoEventoNaoPeriodico);
}

void TnRuvDMCDSDataInicial::ChecarPeriodosCalculo(std::string_view nomeSQL) {
  ChecarPeriodosCalculoDoHistorico(periodos_, nomeSQL, Empresa(), Contrato(), DataInicial());
}

void TnRuvDCCDSDataInicial::ChecarPeriodosCalculo(std::string_view nomeSQL) {
  const TnClientDataSet& ds = nClientDataSet();
  ChecarPeriodosCalculoDoHistorico(periodos_, nomeSQL, ds.FieldByName("CODIGOEMPRESA").Valor(),
                                   ds.FieldByName("CODIGOFUNCCONTR").Valor(), ds.FieldByName("DATAINICIAL").Valor());
}

bool TnRuvDMCDSDataInicial::HistoricoAnteriorIgual(std::string_view nomeSQL,
                                                    std::initializer_list<const char*> campos) {
  const TnData inicio = DataInicial();
  if (inicio.EhZero()) return false;
  AbrirOuAtualizar(anterior_, nomeSQL, ChaveHistorico(Empresa(), Contrato(), TnValor(inicio.SomarDias(-1))));
  if (anterior_->IsEmpty()) return false;
  const TnClientDataSet& ds = nClientDataSet();
  for (const char* campo : campos) {
    const TnField& antes = anterior_->FieldByName(campo);
    const TnField& agora = ds.FieldByName(campo);
    if (antes.EhNulo() != agora.EhNulo()) return false;
    if (!antes.EhNulo() && antes.Valor().ComoString() != agora.Valor().ComoString()) return false;
  }
  return true;
}

void TnRuvDMCDSDataInicial::ConfirmarHistoricoRepetido(std::string_view nomeSQL,
                                                        std::initializer_list<const char*> campos, bool erroNaWeb) {
  if (Importacao()) return;
  if (HistoricoAnteriorIgual(nomeSQL, campos)) ConfirmarOuCancelar(kMsgHistoricoRepetido, erroNaWeb);
}

void TnRuvDMCDSDataInicial::CarimbarAuditoria() { CarimbarAuditoriaHistorico(nClientDataSet()); }

void CarimbarAuditoriaHistorico(TnClientDataSet& ds) {
  if (!ds.EmEdicao()) return;
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitado);
}

void TnRuvDMCDSDataInicial::GravarTipoAlteracaoeSocial() {
  if (nClientDataSet().EmEdicao()) TneSocialUtil::GravarTipoAlteracaoEsocialCadastral(Sufixo(), nClientDataSet());
}

void AplicarModoDetalheHistorico(TnDMClientDataSet& dm, bool ocultarContrato) {
  const bool detalhe = dm.DmMaster() != nullptr;
  if (ocultarContrato) dm.EdVisibleField("CODIGOFUNCCONTR", !detalhe);
  if (detalhe) dm.ConfigurarActionForm({TnActBtnForm::Excluir}, false);
}

void OcultarContratoDoMestre(TnDMClientDataSet& dm, const TnField* campo) {
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCCONTR")) dm.EdVisibleField("CODIGOFUNCCONTR", !dm.DmMaster());
}

void ProporAdmissaoDoMestre(TnDMClientDataSet& dm, TnField& campo, std::string_view coluna, bool hojeSemAdmissao) {
  if (!IguaisSemCaixa(campo.Nome(), coluna) || !dm.nClientDataSet().EmEdicao() || !campo.EhNulo() || !dm.DmMaster())
    return;
  if (const TnField* adm = dm.DmMaster()->nClientDataSet().FindField("DATAADM"); adm && !adm->EhNulo())
    campo.DefinirValor(adm->Valor());
  else if (hojeSemAdmissao)
    campo.DefinirValor(TnData::Hoje());
}

void TnRuvDMCDSDataInicial::AplicarModoDetalhe(bool ocultarContrato) {
  AplicarModoDetalheHistorico(*this, ocultarContrato);
}

// A fixed-term contract (its type's TIPOCONTR "01" with a term in days) ends
// on admission + term + extension - 1; a history cannot start after that.
void TnRuvDMCDSDataInicial::ChecarTipoContratoDuracao(const char* campo) const {
  ChecarTipoContratoDuracaoHistorico(nClientDataSet(), campo);
}

void ChecarTipoContratoDuracaoHistorico(const TnClientDataSet& linha, const char* campo) {
  const TnField& data = linha.FieldByName(campo);
  const TnData inicio = data.EhNulo() ? TnData() : data.ComoData();
  const TnValor empresa = linha.FieldByName("CODIGOEMPRESA").Valor(),
                contrato = linha.FieldByName("CODIGOFUNCCONTR").Valor();
  if (inicio.EhZero() || empresa.EhNulo() || contrato.EhNulo()) return;
  auto ds = ExecutarSQL(
      "SELECT C.DATAADM, C.DIACONTREXP, C.DIAPRORROGCONTREXP, T.TIPOCONTR FROM FUNCCONTRATO C "
      "JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = C.CODIGOTIPOCONTR "
      "WHERE C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  if (ds->IsEmpty() || ApararEspacos(ds->FieldByName("TIPOCONTR").ComoString()) != kTipoContrPrazoDeterminado) return;
  const TnField& dias = ds->FieldByName("DIACONTREXP");
  if (dias.EhNulo() || dias.ComoInteger() < 1) return;
  const TnField& prorrog = ds->FieldByName("DIAPRORROGCONTREXP");
  const int total = dias.ComoInteger() + (prorrog.EhNulo() ? 0 : prorrog.ComoInteger());
  const TnData fim = ds->FieldByName("DATAADM").ComoData().SomarDias(total - 1);
  if (inicio > fim)
    throw EnField(campo, "Data Inicial posterior ao término do contrato por prazo determinado (" +
                                     fim.ParaTextoBR() + ")!");
}

// ---------------------------------------------------------------- published

std::string BuscarAdmissaoEDemissaoCloudAjax(int codigoEmpresa, int codigoFuncContr) {
  return payroll::BuscarAdmissaoEDemissaoCloudAjax(codigoEmpresa, codigoFuncContr);
}

void PublicarMetodosHistorico(const char* classe, std::function<std::string(TnDM&)> configExtra) {
  RegistrarMetodoCloud(classe, "BuscarAdmissaoEDemissaoCloudAjax", fw::TnEfeitoMetodo::Le, [](TnDM&, std::string_view a) {
    const TnArgumentosCloud args(a);
    return BuscarAdmissaoEDemissaoCloudAjax(args.Inteiro("CODIGOEMPRESA"), args.Inteiro("CODIGOFUNCCONTR"));
  });
  if (configExtra)
    RegistrarMetodoCloud(classe, "PegarJsonConfigExtra", fw::TnEfeitoMetodo::Le,
                         [configExtra](TnDM& dm, std::string_view) { return configExtra(dm); });
}

void RemoverMetodosHistorico(const char* classe) {
  DesregistrarMetodoCloud(classe, "BuscarAdmissaoEDemissaoCloudAjax");
  DesregistrarMetodoCloud(classe, "PegarJsonConfigExtra");
}

void TnRuvDCCDSDataInicial::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "NOMEFUNC"))
    if (TnField* f = nClientDataSet().FindField("NOMEFUNC")) f->DisplayLabel = "Nome";
}

}  // namespace corvane
