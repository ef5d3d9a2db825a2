#include "nRuvDPAvisoPrevRescColetLimpeza_U.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nDadosRescisaoColet_U.h"
#include "nRuvDMAvisoPrevRescColet_U.h"
#include "nRuvDMFUNCAVISOPREVIO_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace limpezacolet;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAvisoPrevRescColetLimpeza{
    .categoria = menu::kRescisoes, .caption = kCaptionAvisoPrevRescColetLimpeza, .ordem = 140,
    .areaTrabalho = kAreaTrabalhoRescisao,
    .areaTrabalhoNaNuvem = false};

constexpr int kTipoRescisaoNormal = 1;

// The batches the clearing may take: notice and termination batches.
constexpr const char* kCondicaoLoteLimpavel = "(Origem >= 0)";

constexpr const char* kSQLLote =
    "SELECT ORIGEM, ESTADO, DATARESC, DATAPGTORESC FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = :E AND "
    "LOTEAVPREVRESCCOLET = :L AND ORIGEM >= 0";
constexpr const char* kSQLContratosDoLote =
    "SELECT CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC WHERE CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L "
    "ORDER BY CODIGOFUNCCONTR";
// The batch's contracts with their current union and place (either may be
// missing: the filters on them then leave the contract out).
const std::string kSQLFuncionariosFiltros =
    "SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F "
    "LEFT JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = F.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
    "AND " +
    CondicaoVigente(
        {.tabela = "FUNCSINDICATO", .coluna = "DATAINICIAL", .linha = "FS", .sub = "S", .chaves = ChavesContrato("F")}) +
    " LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = F.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " +
    CondicaoVigente(
        {.tabela = "FUNCLOCAL", .coluna = "DATATRANSF", .linha = "FL", .sub = "L", .chaves = ChavesContrato("F")}) +
    " WHERE F.CODIGOEMPRESA = :pCodigoEmpresa AND EXISTS (SELECT 1 FROM AVISOPREVRESCCOLETFUNC A WHERE "
    "A.CODIGOEMPRESA = F.CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = :pLote AND A.CODIGOFUNCCONTR = "
    "F.CODIGOFUNCCONTR)";

std::string Juntar(const std::vector<std::string>& codigos) {
  std::string texto;
  for (const std::string& c : codigos) texto += (texto.empty() ? "" : ";") + c;
  return texto.empty() ? "0" : texto;
}

// The module instance of the clearing, freed whatever happens.
struct TnInstanciaLimpeza {
  TnDM* dm = nullptr;
  explicit TnInstanciaLimpeza(const char* classe) : dm(&PrepararDM(classe, kSufixo)) {}
  ~TnInstanciaLimpeza() {
    try {
      if (dm) DestruirDM(dm);
    } catch (...) {
    }
  }
  TnInstanciaLimpeza(const TnInstanciaLimpeza&) = delete;
  TnInstanciaLimpeza& operator=(const TnInstanciaLimpeza&) = delete;
};

// Every row of the module's dataset deleted and applied; the number deleted.
int ExcluirTodas(TnDMClientDataSet& modulo) {
  TnClientDataSet& ds = modulo.nClientDataSet();
  const int total = ds.RecordCount();
  ds.First();
  while (!ds.IsEmpty()) ds.Delete();
  if (total > 0) modulo.Gravar();
  return total;
}

}  // namespace

// A step's failure becomes the step's own message; its cause, when it tells
// one, is listed before it.
void TnRuvDPAvisoPrevRescColetLimpeza::Falhar(const char* mensagem, const std::exception& causa) {
  if (aviso_ && *causa.what() && mensagem != std::string_view(causa.what())) aviso_->AddErro(causa.what());
  throw std::runtime_error(mensagem);
}

// ---------------------------------------------------------------- rules

std::string TextoConfirmacaoLimpezaColet(int opcao) {
  const char* texto = opcao == kFuncionariosDoLote ? kMsgConfirmaFuncionarios
                      : opcao == kLoteCompleto     ? kMsgConfirmaLote
                                                   : "";
  return std::string(texto) + "\r\n" + kMsgConfirmaAcao;
}

std::string FiltroLookupLoteLimpeza(const std::string& filtro) {
  return ApararEspacos(filtro).empty() ? std::string(kCondicaoLoteLimpavel)
                                       : filtro + " AND " + kCondicaoLoteLimpavel;
}

// ---------------------------------------------------------------- life cycle

TnRuvDPAvisoPrevRescColetLimpeza::TnRuvDPAvisoPrevRescColetLimpeza() = default;
TnRuvDPAvisoPrevRescColetLimpeza::~TnRuvDPAvisoPrevRescColetLimpeza() = default;

void TnRuvDPAvisoPrevRescColetLimpeza::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  TnpqParamItem& empresa = Param(kEmpresa);
  if (empresa.Valor().EhNulo()) empresa.SetAsInteger(PegarEmpresaAtiva());
}

void TnRuvDPAvisoPrevRescColetLimpeza::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionAvisoPrevRescColetLimpeza);
  p.AddItem(kLimpar, "Limpar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Informar Funcionários do Lote=0;Lote Completo=1")
      .SetRequired(true)
      .SetHint("Informe as opções de limpeza");
  p.AddItemEntrada(kEmpresa, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem(kLote, "Lote", {TnTipoCampo::Integer})
      .SetRequired(true)
      .SetHint("Informe o Lote do Aviso Prévio/Rescisão Coletiva para efetuar a limpeza.");
  p.AddItem(kContratos, "Contratos", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pLimpar, 0)")
      .SetExpressao(TnSlotExpressao::Clear, "IGUAL(pLimpar, 1)");
  for (auto [alias, caption] : {std::pair{kEstab, "Filial"}, std::pair{kOrganograma, "Organograma"},
                                std::pair{kSindicato, "Sindicato"}})
    p.AddItem(alias, caption, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
        .SetExpressao(TnSlotExpressao::Enabled, "AND(IGUAL(pLimpar, 0), VAZIO(pCodigoFuncContr))")
        .SetExpressao(TnSlotExpressao::Clear, "IGUAL(pLimpar, 1)");
}

// ---------------------------------------------------------------- parameters

int TnRuvDPAvisoPrevRescColetLimpeza::Opcao() const {
  const TnValor& v = Params().Param(kLimpar).Valor();
  return v.EhNulo() ? -1 : v.ComoInteger();
}
int TnRuvDPAvisoPrevRescColetLimpeza::Empresa() const { return Params().Param(kEmpresa).AsInteger(); }
int TnRuvDPAvisoPrevRescColetLimpeza::NumeroLote() const { return Params().Param(kLote).AsInteger(); }

TnLoteLimpeza TnRuvDPAvisoPrevRescColetLimpeza::LerLote() const {
  TnLoteLimpeza lote;
  auto ds = Contexto().Conexao().Abrir(kSQLLote, {{"E", Empresa()}, {"L", NumeroLote()}});
  if (ds->IsEmpty()) return lote;
  lote.origem = ds->FieldByName("ORIGEM").ComoInteger();
  lote.estado = ds->FieldByName("ESTADO").EhNulo() ? -1 : ds->FieldByName("ESTADO").ComoInteger();
  lote.dataResc = ds->FieldByName("DATARESC").ComoData();
  lote.dataPgtoResc = ds->FieldByName("DATAPGTORESC").ComoData();
  return lote;
}

// A batch the lookup does not offer (none, or a simulation's) is refused on pLote.
void TnRuvDPAvisoPrevRescColetLimpeza::ValidarOrigemLote() {
  lote_ = LerLote();
  if (lote_.origem == -1) throw EnParam(kLote, kMsgOrigemLote);
}

void TnRuvDPAvisoPrevRescColetLimpeza::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  for (const char* alias : {kContratos, kEstab, kSindicato}) {
    try {
      LerIntervalo(GetControlValues(alias), kInclusaoInteiro);
    } catch (const std::invalid_argument& e) {
      throw EnParam(alias, e.what());
    }
  }
  try {
    LerIntervalo(GetControlValues(kOrganograma), kInclusaoTexto);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kOrganograma, e.what());
  }
  ValidarOrigemLote();
  ConfirmarOuCancelar(TextoConfirmacaoLimpezaColet(Opcao()), false);
}

// ---------------------------------------------------------------- contracts

const std::string& TnRuvDPAvisoPrevRescColetLimpeza::FuncionariosFiltros() {
  if (filtrosLidos_) return funcionariosFiltros_;
  TnParametros p{{"pCodigoEmpresa", Empresa()}, {"pLote", NumeroLote()}};
  std::string condicao = CondicaoIntervalo("F.CODIGOFUNCCONTR", ApararEspacos(GetControlValues(kContratos)),
                                           kInclusaoInteiro, "pContr", p);
  if (condicao.empty())
    condicao = CondicaoIntervalo("FL.CODIGOESTAB", GetControlValues(kEstab), kInclusaoInteiro, "pEstab", p) +
               CondicaoIntervalo("FL.CLASSIFORGAN", GetControlValues(kOrganograma), kInclusaoTexto, "pOrgan", p) +
               CondicaoIntervalo("FS.CODIGOSIND", GetControlValues(kSindicato), kInclusaoInteiro, "pSind", p);
  auto ds = Contexto().Conexao().Abrir(std::string(kSQLFuncionariosFiltros) + condicao + " ORDER BY F.CODIGOFUNCCONTR",
                                       p);
  std::vector<std::string> codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos.push_back(ds->Fields(0).ComoString());
  funcionariosFiltros_ = Juntar(codigos);
  filtrosLidos_ = true;
  return funcionariosFiltros_;
}

std::string TnRuvDPAvisoPrevRescColetLimpeza::CondicaoContratos(std::string_view coluna, TnParametros& p) {
  return CondicaoIntervalo(coluna, FuncionariosFiltros(), kInclusaoInteiro, "pFunc", p);
}

// ---------------------------------------------------------------- the run

void TnRuvDPAvisoPrevRescColetLimpeza::Executar() {
  TnDMPowerParam::Executar();
  funcionariosFiltros_.clear();
  filtrosLidos_ = false;
  ValidarOrigemLote();
  {
    payroll::TnOrdenarEventos ordenar(Contexto().Conexao());
    ordenar.Processar();
  }
  aviso_ = std::make_unique<TnAviso>(Mensagens());
  recalcularResc_ = false;
  atualizarModulos_ = true;
  struct TnFinal {
    TnRuvDPAvisoPrevRescColetLimpeza& p;
    ~TnFinal() { p.aviso_.reset(); }
  } final{*this};
  try {
    aviso_->AddTituloMensagem(kTituloLimpeza);
    Limpar();
    if (recalcularResc_) RecalcularFolhaNormal();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The run's transaction is rolled back by the caller: nothing stays.
    aviso_->AddErro(e.what());
    aviso_->AddAviso(kMsgProcessoCancelado);
    Abort();
  }
}

// The run's end, committed or rolled back: the messages listed, then the
// open modules show the batches and terminations as they now are.
void TnRuvDPAvisoPrevRescColetLimpeza::MostrarMensagens() {
  TnDMPowerParam::MostrarMensagens();
  if (!atualizarModulos_) return;
  atualizarModulos_ = false;
  AtualizarModulos();
}

void TnRuvDPAvisoPrevRescColetLimpeza::Limpar() {
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  if (Opcao() == kFuncionariosDoLote) {
    progresso.MostrarTexto(kProgressoFuncionarios);
    LimparFuncionariosLote();
  } else if (Opcao() == kLoteCompleto) {
    progresso.MostrarTexto(kProgressoLote);
    LimparLoteCompleto();
  }
}

void TnRuvDPAvisoPrevRescColetLimpeza::LimparFuncionariosLote() {
  ExcluirRescisoesLote();
  ExcluirAvisosLote();
  ExcluirFuncionariosLote(false);
  ExcluirLoteSemFuncionarios();
}

void TnRuvDPAvisoPrevRescColetLimpeza::LimparLoteCompleto() {
  if (lote_.estado != 0)
    ExcluirRescisoesLote();
  else
    ExcluirAvisosLote();
  ExcluirFuncionariosLote(true);
  ExcluirLote();
}

// The batch's terminations of the chosen contracts: those of the kind and
// dates the batch records (its last sequence of them); a notice batch's, the
// normal terminations its notices became, on the batch's dismissal date.
void TnRuvDPAvisoPrevRescColetLimpeza::ExcluirRescisoesLote() {
  TnDMConexao& con = Contexto().Conexao();
  const bool lotesDeAvisos = lote_.estado == 0;
  auto condicaoLote = [&](TnParametros& p) {
    p.Adicionar("pEmpresa", Empresa());
    p.Adicionar("pTipo", lotesDeAvisos ? kTipoRescisaoNormal : lote_.estado);
    p.Adicionar("pDataResc", lote_.dataResc);
    std::string sql = " WHERE T.CODIGOEMPRESA = :pEmpresa AND T.TIPORESCISAO = :pTipo AND T.DATARESC = :pDataResc";
    if (!lotesDeAvisos) {
      p.Adicionar("pDataPgto", lote_.dataPgtoResc);
      sql += " AND T.DATAPGTORESC = :pDataPgto";
    }
    return sql + CondicaoContratos("T.CODIGOFUNCCONTR", p);
  };
  int quantidade = 0;
  try {
    TnParametros ps;
    auto seq = con.Abrir("SELECT MAX(T.COMPLEMENTAR) FROM RESCISAO T" + condicaoLote(ps), ps);
    const int sequencia = seq->IsEmpty() || seq->Fields(0).EhNulo() ? 1 : seq->Fields(0).ComoInteger();
    TnInstanciaLimpeza instancia(kClasseRescisao);
    auto& rescisoes = dynamic_cast<TnRuvDMRescisao&>(*instancia.dm);
    rescisoes.SetColetivo(TnTipoColetivo::tnColetivo);
    TnParametros p;
    std::string sql = "SELECT T.* FROM RESCISAO T" + condicaoLote(p) + " AND T.COMPLEMENTAR = :pSeq";
    p.Adicionar("pSeq", sequencia);
    rescisoes.AbrirComSQL(sql + " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR", p);
    quantidade = ExcluirTodas(rescisoes);
  } catch (const EAbort&) {
    Falhar(kErroRescisao, std::runtime_error(""));
  } catch (const std::exception& e) {
    Falhar(kErroRescisao, e);
  }
  if (quantidade > 0) recalcularResc_ = true;
  aviso_->AddConfirmacao(std::string(kMsgRescisoes) + (lote_.estado == kTipoRescisaoNormal ? "Normal" : "Complementar") +
                         kMsgExcluidas + std::to_string(quantidade));
}

void TnRuvDPAvisoPrevRescColetLimpeza::ExcluirAvisosLote() {
  int quantidade = 0;
  try {
    TnInstanciaLimpeza instancia(kClasseFuncAvisoPrevio);
    auto& avisos = dynamic_cast<TnDMClientDataSet&>(*instancia.dm);
    TnParametros p{{"pEmpresa", Empresa()}};
    const std::string sql = "SELECT T.*, CAST(NULL AS DATE) AS DATAFINALAVWEB FROM FUNCAVISOPREVIO T WHERE "
                            "T.CODIGOEMPRESA = :pEmpresa" +
                            CondicaoContratos("T.CODIGOFUNCCONTR", p) +
                            " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ";
    avisos.AbrirComSQL(sql, p);
    quantidade = ExcluirTodas(avisos);
  } catch (const EAbort&) {
    Falhar(kErroAviso, std::runtime_error(""));
  } catch (const std::exception& e) {
    Falhar(kErroAviso, e);
  }
  aviso_->AddConfirmacao(kMsgAvisosExcluidos + std::to_string(quantidade));
}

int TnRuvDPAvisoPrevRescColetLimpeza::ExcluirFuncionariosLote(bool todos) {
  std::int64_t quantidade = 0;
  try {
    TnParametros p{{"pEmpresa", Empresa()}, {"pLote", NumeroLote()}};
    std::string sql =
        "DELETE FROM AVISOPREVRESCCOLETFUNC X WHERE X.CODIGOEMPRESA = :pEmpresa AND X.LOTEAVPREVRESCCOLET = :pLote";
    if (!todos) sql += CondicaoContratos("X.CODIGOFUNCCONTR", p);
    quantidade = Contexto().Conexao().Executar(sql, p);
  } catch (const std::exception& e) {
    Falhar(kErroFuncionarios, e);
  }
  aviso_->AddConfirmacao(kMsgFuncionariosExcluidos + std::to_string(quantidade));
  return static_cast<int>(quantidade);
}

void TnRuvDPAvisoPrevRescColetLimpeza::ExcluirLoteSemFuncionarios() {
  auto ds = Contexto().Conexao().Abrir(
      "SELECT COUNT(*) FROM AVISOPREVRESCCOLETFUNC WHERE CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L",
      {{"E", Empresa()}, {"L", NumeroLote()}});
  if (ds->Fields(0).ComoInteger() == 0) ExcluirLote();
}

void TnRuvDPAvisoPrevRescColetLimpeza::ExcluirLote() {
  std::int64_t quantidade = 0;
  try {
    quantidade = Contexto().Conexao().Executar(
        "DELETE FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L",
        {{"E", Empresa()}, {"L", NumeroLote()}});
  } catch (const std::exception& e) {
    Falhar(kErroLote, e);
  }
  if (quantidade == 0)
    aviso_->AddAviso(kMsgLoteLimpezaInexistente);
  else
    aviso_->AddConfirmacao(kMsgLoteRemovido);
}

// The month's normal payroll of the cleared contracts, calculated again when
// it is the company's latest normal or advance calculation and a normal one:
// it must no longer count the terminations taken away. A later month, or an
// advance, is left as it is.
void TnRuvDPAvisoPrevRescColetLimpeza::RecalcularFolhaNormal() {
  const std::optional<TnData> compet =
      CompetenciaFolhaNormalARecalcular(Empresa(), lote_.dataResc, FuncionariosFiltros());
  if (!compet) return;
  aviso_->AddAviso(RecalcularFolhaNormalColetiva(Empresa(), *compet, FuncionariosFiltros(),
                                                 [this] { aviso_->AddTituloMensagem(kTituloCalculoNormal); }));
}

void TnRuvDPAvisoPrevRescColetLimpeza::AtualizarModulos() {
  for (const char* classe : {"TnRuvDMRescisao", "TnRuvDCRescisao", "TnRuvDMRescisaoEvento", "TnRuvDCRescisaoEvento",
                             "TnRuvDMAvisoPrevRescColet", "TnRuvDCAvisoPrevRescColet",
                             "TnRuvDMAvisoPrevRescColetFunc", "TnRuvDCAvisoPrevRescColetFunc"})
    try {
      AtualizarDM(classe, "", Empresa());
    } catch (...) {
    }
}

}  // namespace corvane

namespace nRuvDPAvisoPrevRescColetLimpeza_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPAvisoPrevRescColetLimpeza>(
                                           corvane::kFatosAvisoPrevRescColetLimpeza));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAvisoPrevRescColetLimpeza_U
