#include "nRuvDPCalcFerColet_U.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasReciboFerias_U.h"
#include "nRuvDMReciboFerias_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "corvane/registries/employee/nRuvGravacaoContrato_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalcFerColet{.categoria = menu::kDireitoFerias,
                                           .caption = kCaptionFeriasColetivas,
                                           .ordem = 102,
                                           .areaTrabalho = kAreaTrabalhoFeriasRecibo};

// The contract's earliest open period that started by the vacation's start.
constexpr const char* kSQLPeriodoAberto =
    "SELECT DATAINICIAL, DATAFINAL, DIASJAPAGOS, DIASABONO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND "
    "CODIGOFUNCCONTR = :C AND SITPERIODO = 1 AND DATAINICIAL <= :I ORDER BY DATAINICIAL";
// The periods after it, each with how many receipts it holds.
constexpr const char* kSQLPeriodosPosteriores =
    "SELECT P.DATAINICIAL, (SELECT COUNT(*) FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
    "R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND R.DATAINICIAL = P.DATAINICIAL) AS RECIBOS FROM PERIODOAQUIS P "
    "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOFUNCCONTR = :C AND P.DATAINICIAL > :D ORDER BY P.DATAINICIAL";
constexpr const char* kSQLExcluirPeriodosPosteriores =
    "DELETE FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL > :D";
constexpr const char* kSQLEncurtarPeriodo =
    "UPDATE PERIODOAQUIS SET DATAFINAL = :F WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D";
constexpr const char* kSQLQuitarPeriodo =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :S WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D";
// The run's receipts: those of its start.
constexpr const char* kSQLRecibosDoInicio =
    "SELECT T.* FROM RECIBOFERIAS T WHERE T.TIPORECIBO IN (1, 2) AND T.CODIGOEMPRESA = :E AND "
    "T.DATAINICIALFERIAS = :I ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, "
    "T.SEQRECIBOFERIAS";

TnDecimal DecimalDeCalcFerColet(const TnValor& v) { return v.EhNulo() ? TnDecimal() : v.ComoDecimal(2); }

std::string TextoDias(TnDecimal d) { return d.Arredondar(2).ParaTextoBR(2); }

}  // namespace

// ---------------------------------------------------------------- rules

std::string TextoContratoColetivas(int contrato, const std::string& nome, TnDecimal dias, TnDecimal remun) {
  std::string texto = TextoFuncionario(contrato, nome) + " - " + TextoDias(dias) + " dias de férias";
  if (remun > TnDecimal()) texto += " e " + TextoDias(remun) + " dias de licença remunerada";
  return texto;
}

TnDiasColetivas DividirDiasColetivas(TnDecimal saldo, int diasPedidos) {
  const TnDecimal pedidos(diasPedidos);
  const TnDecimal ferias = std::max(TnDecimal(), std::min(saldo, pedidos)).Arredondar(2);
  return {.ferias = ferias, .remun = (pedidos - ferias).Arredondar(2)};
}

TnComandoSQL MontarSelecaoColetivas(const TnParametrosColetivas& par) {
  TnComandoSQL c;
  TnParametros& p = c.parametros;
  std::string sql =
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, P.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON "
      "P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA ";
  if (!std::string(ApararEspacos(par.estabelecimentos)).empty())
    sql += "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR " +
           CondicaoIntervalo("FL.CODIGOESTAB", par.estabelecimentos, kInclusaoInteiro, "pCodigoEstab", p) + " AND " +
           CondicaoVigente({.tabela = "FUNCLOCAL",
                            .coluna = "DATATRANSF",
                            .linha = "FL",
                            .sub = "FLL",
                            .chaves = ChavesContrato("FC"),
                            .data = ":pInicioLocal"}) +
           " ";
  sql += "WHERE FC.CODIGOEMPRESA = :pEmpresa AND FC.DATAADM < :pInicio AND (FC.DATADEM IS NULL OR FC.DATADEM >= "
         ":pInicioDem) " +
         CondicaoIntervalo("FC.CODIGOFUNCCONTR", par.contratos, kInclusaoInteiro, "pCodigoFuncContr", p) +
         " ORDER BY FC.CODIGOFUNCCONTR";
  if (!std::string(ApararEspacos(par.estabelecimentos)).empty()) p.Adicionar("pInicioLocal", par.inicio);
  p.Adicionar("pEmpresa", par.empresa);
  p.Adicionar("pInicio", par.inicio);
  p.Adicionar("pInicioDem", par.inicio);
  c.sql = std::move(sql);
  return c;
}

// ---------------------------------------------------------------- life cycle

TnRuvDPCalcFerColet::TnRuvDPCalcFerColet() = default;
TnRuvDPCalcFerColet::~TnRuvDPCalcFerColet() = default;

void TnRuvDPCalcFerColet::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  TnpqParamItem& empresa = Param(kParamColetEmpresa);
  if (empresa.Valor().EhNulo()) empresa.SetAsInteger(PegarEmpresaAtiva());
}

void TnRuvDPCalcFerColet::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionFeriasColetivas);
  p.AddItemEntrada(kParamColetEmpresa, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem(kParamColetEstab, "Filiais", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos das Filiais");
  p.AddItem(kParamColetContratos, "Contratos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Código do Contrato dos Funcionários");
  p.AddItemEntrada(kParamColetInicio, "Início das Férias", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetRequired(true);
  p.AddItem(kParamColetDias, "Dias de Férias", {TnTipoCampo::Integer})
      .SetValorPadrao(std::to_string(kMaximoDiasColetivas))
      .SetRequired(true)
      .SetHint("Dias das férias coletivas (1 a 30)");
  p.AddItemEntrada(kParamColetDataPgto, "Data do Pagamento", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Em branco: a data de pagamento do recibo de férias");
}

// ---------------------------------------------------------------- parameters

void TnRuvDPCalcFerColet::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  for (const char* alias : {kParamColetEstab, kParamColetContratos}) {
    try {
      LerIntervalo(GetControlValues(alias), kInclusaoInteiro);
    } catch (const std::invalid_argument& e) {
      throw EnParam(alias, e.what());
    }
  }
  const TnValor& dias = Param(kParamColetDias).Valor();
  if (dias.EhNulo() || dias.ComoInteger() < 1 || dias.ComoInteger() > kMaximoDiasColetivas)
    throw EnParam(kParamColetDias, kMsgDiasColetivasInvalidos);
  CopiarParametros();
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), par_.empresa, par_.inicio.InicioDoMes(),
                                               kIndApuracaoMensal, TnPeriodoFechado::Recusar);
}

void TnRuvDPCalcFerColet::CopiarParametros() {
  auto data = [&](const char* alias) -> std::optional<TnData> {
    const TnValor& v = Param(alias).Valor();
    if (v.EhNulo()) return std::nullopt;
    if (v.Tipo() == TnTipoCampo::Date) return v.ComoData();
    return TnData::LerBR(v.ComoString());
  };
  par_ = {};
  par_.empresa = Param(kParamColetEmpresa).AsInteger();
  par_.estabelecimentos = std::string(ApararEspacos(GetControlValues(kParamColetEstab)));
  par_.contratos = std::string(ApararEspacos(GetControlValues(kParamColetContratos)));
  const std::optional<TnData> inicio = data(kParamColetInicio);
  if (!inicio) throw EnParam(kParamColetInicio, "Informe o início das férias coletivas.");
  par_.inicio = *inicio;
  par_.dias = Param(kParamColetDias).AsInteger();
  par_.dataPgto = data(kParamColetDataPgto);
}

// ---------------------------------------------------------------- the run

void TnRuvDPCalcFerColet::Executar() {
  TnDMPowerParam::Executar();
  CopiarParametros();
  TnComandoSQL c = MontarSelecaoColetivas(par_);
  contratos_ = Contexto().Conexao().Abrir(c.sql, c.parametros);
}

void TnRuvDPCalcFerColet::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  DoProcess();
}

std::string TnRuvDPCalcFerColet::NomeEmpresa(int empresa) {
  auto ds = Contexto().Conexao().Abrir("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E", {{"E", empresa}});
  return ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
}

void TnRuvDPCalcFerColet::AbrirRecibos() {
  FDM->AbrirComSQL(kSQLRecibosDoInicio, {{"E", par_.empresa}, {"I", par_.inicio}});
}

void TnRuvDPCalcFerColet::DoProcess() {
  LimparMsgTreeLista();
  FMsgPai = nullptr;
  if (!contratos_ || contratos_->IsEmpty()) {
    MsgTree(TnTipoMensagem::Aviso, kMsgSemContratosColetivas);
    return;
  }
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  // Also after an error: the receipt module freed, the vacation modules refreshed.
  struct TnFinal {
    TnRuvDPCalcFerColet& p;
    TnInstanciasDM& instancias;
    ~TnFinal() {
      p.FMsgPai = nullptr;
      if (p.FDM) instancias.DestruirDM(p.FDM);
      p.FDM = nullptr;
      for (const char* classe :
           {"TnRuvDMPeriodoAquis", "TnRuvDMReciboFerias", "TnRuvDCPeriodoAquis", "TnRuvDCReciboFerias"})
        try {
          AtualizarDM(classe);
        } catch (...) {
        }
    }
  };
  TnFinal final{*this, instancias};
  FDM = &dynamic_cast<TnRuvDMReciboFerias&>(instancias.CriarDMNovo(kClasseReciboFerias));
  FDM->SetCalculandoColetivas(true);
  AbrirRecibos();
  FMsgPai = MsgTree(TnTipoMensagem::Informacao, TextoNoEmpresa(par_.empresa, NomeEmpresa(par_.empresa)));
  for (contratos_->First(); !contratos_->Eof(); contratos_->Next()) ProcessarContrato(*contratos_);
}

// One contract, all or nothing: a failure undoes what the contract wrote,
// is told in its entry, and the run goes on.
void TnRuvDPCalcFerColet::ProcessarContrato(const TnClientDataSet& contrato) {
  TnDMConexao& con = Contexto().Conexao();
  con.StartTransaction(1);
  try {
    ExecutarContrato(contrato);
    con.Commit(1);
  } catch (const std::exception& e) {
    const int codigo = contrato.FieldByName("CODIGOFUNCCONTR").ComoInteger();
    MsgTree(TnTipoMensagem::Erro,
            TextoFuncionario(codigo, contrato.FieldByName("NOMEFUNC").ComoString()) + " - " + e.what(), FMsgPai);
    Mensagens().SetarIconErro(FMsgPai);
    try {
      FDM->Cancelar();
    } catch (...) {
    }
    if (con.InTransaction(1)) con.RollBack(1);
    AbrirRecibos();  // the receipts as they are after the undoing
  }
}

void TnRuvDPCalcFerColet::ExecutarContrato(const TnClientDataSet& contrato) {
  TnDMConexao& con = Contexto().Conexao();
  const int empresa = par_.empresa;
  const int codigo = contrato.FieldByName("CODIGOFUNCCONTR").ComoInteger();
  const TnData inicio = par_.inicio;

  // The period the vacation takes its days from.
  auto periodo = con.Abrir(kSQLPeriodoAberto, {{"E", empresa}, {"C", codigo}, {"I", inicio}});
  if (periodo->IsEmpty()) throw std::runtime_error(kMsgSemPeriodoAberto);
  const TnData inicioPeriodo = periodo->FieldByName("DATAINICIAL").ComoData();
  TnData fimPeriodo = periodo->FieldByName("DATAFINAL").ComoData();
  const TnDecimal pagos = DecimalDeCalcFerColet(periodo->FieldByName("DIASJAPAGOS").Valor()) +
                          DecimalDeCalcFerColet(periodo->FieldByName("DIASABONO").Valor());
  const TnParametros chave{{"E", empresa}, {"C", codigo}, {"D", inicioPeriodo}};

  // Less than twelve months (art. 140): the period ends on the day before
  // the start, the later periods without receipts go (they are counted
  // again from the vacation's start).
  const bool proporcional = fimPeriodo >= inicio;
  TnData ultimoPosterior;
  if (proporcional) {
    auto posteriores = con.Abrir(kSQLPeriodosPosteriores, chave);
    for (posteriores->First(); !posteriores->Eof(); posteriores->Next()) {
      if (posteriores->FieldByName("RECIBOS").ComoInteger() > 0) throw std::runtime_error(kMsgPeriodoPosteriorComRecibo);
      ultimoPosterior = posteriores->FieldByName("DATAINICIAL").ComoData();
    }
    con.Executar(kSQLExcluirPeriodosPosteriores, chave);
    fimPeriodo = inicio.SomarDias(-1);
    TnParametros p = chave;
    p.Adicionar("F", fimPeriodo);
    con.Executar(kSQLEncurtarPeriodo, p);
  }

  // The right at the start, as the receipt's summary counts it.
  TnResumoPeriodoAquis resumo;
  ContarAfastamentosPeriodoAberto(resumo, empresa, codigo, inicioPeriodo, std::min(fimPeriodo, inicio));
  const TnDireitoPeriodoFerias direito = CalcularDireitoPeriodoFerias(
      empresa, codigo, inicioPeriodo, fimPeriodo, inicio, resumo.diasServMilit, resumo.diasFaltas);
  const TnDiasColetivas dias = DividirDiasColetivas(direito.diasDireito - pagos, par_.dias);
  if (dias.ferias <= TnDecimal()) throw std::runtime_error(kMsgSemDiasDireito);

  // The receipt, typed as on its screen, then made collective, typed and
  // saved silent as for a batch (no schedule offered, no warnings).
  TnRuvDMReciboFerias& dm = *FDM;
  TnClientDataSet& recibos = dm.nClientDataSet();
  {
    struct TnLote {
      TnRuvDMReciboFerias& dm;
      explicit TnLote(TnRuvDMReciboFerias& m) : dm(m) { dm.SetCalculandoProgramadas(true); }
      ~TnLote() { dm.SetCalculandoProgramadas(false); }
    } lote(dm);
    recibos.Append();
    recibos.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(empresa));
    DigitarCampo(dm, "CODIGOFUNCCONTR", std::to_string(codigo));
    DigitarCampo(dm, "DATAINICIAL", inicioPeriodo.ParaTextoBR());
    DigitarCampo(dm, "DATAINICIALFERIAS", inicio.ParaTextoBR());
    DigitarCampo(dm, "DIASFERIAS", TextoDias(dias.ferias));
    if (par_.dataPgto) DigitarCampo(dm, "DATAPGTO", par_.dataPgto->ParaTextoBR());
    recibos.FieldByName("TIPORECIBO").DefinirValor(TnValor(kReciboColetivo));
    recibos.FieldByName("DIASREMUN").DefinirValor(TnValor(dias.remun));
    dm.Gravar();
  }

  if (proporcional) {
    TnParametros p = chave;
    p.Adicionar("S", kSitPeriodoQuitadoColetivas);
    con.Executar(kSQLQuitarPeriodo, p);
    InserirPeriodosAquisitivos(con, empresa, codigo, inicio, std::max(inicio, ultimoPosterior));
  }
  dm.Calcular(nullptr);
  MsgTree(TnTipoMensagem::Titulo,
          TextoContratoColetivas(codigo, contrato.FieldByName("NOMEFUNC").ComoString(), dias.ferias, dias.remun),
          FMsgPai);
}

}  // namespace corvane

namespace nRuvDPCalcFerColet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPCalcFerColet>(corvane::kFatosCalcFerColet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCalcFerColet_U
