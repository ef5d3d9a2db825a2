#include "nRuvDPLimparDebitoBase_U.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosLimparDebitoBase{
    .categoria = menu::kInterno, .caption = "Limpar Débitos", .web = false, .criarMenu = false};

// The subjects of each kind: "%s" takes the selection of the kind.
constexpr const char* kSQLSujeitoEstab =
    " select E.CODIGOEMPRESA ,S.CODIGOESTAB ,S.NOMEESTAB ,S.APELIDOESTAB from EMPRESA E join ESTAB S on "
    "S.CODIGOEMPRESA = E.CODIGOEMPRESA where 1=1 %s ";
constexpr const char* kSQLSujeitoFuncContr =
    " select E.CODIGOEMPRESA ,F.CodigoFuncContr ,E.NOMEEMPRESA ,FP.NOMEFUNC from EMPRESA E join FUNCCONTRATO F on "
    "F.CODIGOEMPRESA = E.CODIGOEMPRESA join FuncPessoa FP on FP.codigoFuncPessoa = F.codigoFuncPessoa where 1=1 %s ";
constexpr const char* kSQLSujeitoTerceiro = " select T.CODIGOTERC ,T.NOMETERC from TERCEIRO T where 1=1 %s ";

constexpr const char* kSQLChavesProcesso =
    "SELECT I.CHAVEDEBITOGPS FROM IMPOSTOCALCULO I WHERE I.CHAVEDEBITOGPS IS NOT NULL and I.ComProcesso = '1' AND "
    "(I.CODIGOEMPRESA = :pCodigoEmpresa AND I.CODIGOPERCALCULO = :pCodigoPerCalculo) union SELECT I.CHAVEDEBITOGPS "
    "FROM PERIODOCALCULO X join IMPOSTOCALCULO I on X.codigoempresa = i.codigoempresa and X.CODIGOPERCALCULO = "
    "I.CodigoPerCalculo where X.CODIGOEMPRESA = :pCodigoEmpresa AND X.CODIGOPERCALCULOAGRUPADOR = :pCodigoPerCalculo "
    "and I.ComProcesso = '1' GROUP BY I.CHAVEDEBITOGPS";

std::string Substituir(std::string texto, const std::string& valor) {
  const auto p = texto.find("%s");
  if (p != std::string::npos) texto.replace(p, 2, valor);
  return texto;
}

std::string Zeros4(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", n);
  return buf;
}

bool EhInteiroTexto(std::string_view t) {
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  if (t.empty() || t.size() > 9) return false;
  for (char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A tax group in its classification form: numbers joined by '.', at most
// ten characters ("1.02").
bool EhGrupoImposto(std::string_view t) {
  if (t.empty() || t.size() > 10 || t.front() == '.' || t.back() == '.') return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.' ? t[i + 1] == '.' : !std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

TnRuvDPLimparDebitoBase::TnRuvDPLimparDebitoBase() = default;
TnRuvDPLimparDebitoBase::~TnRuvDPLimparDebitoBase() = default;

void TnRuvDPLimparDebitoBase::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  empItemPai_ = nullptr;
  SetMsgTreeExibir(true);
}

std::string TnRuvDPLimparDebitoBase::GetNomeTabelaDebito() const {
  throw std::logic_error("TnRuvDPLimparDebitoBase: a limpeza não informa a tabela de débitos");
}
std::string TnRuvDPLimparDebitoBase::GetNomeTabelaCredito() const {
  throw std::logic_error("TnRuvDPLimparDebitoBase: a limpeza não informa a tabela de créditos");
}
std::string TnRuvDPLimparDebitoBase::GetNomeTabelaCreditoIndev() const {
  throw std::logic_error("TnRuvDPLimparDebitoBase: a limpeza não informa a tabela de créditos indevidos");
}
std::string TnRuvDPLimparDebitoBase::GetCampoChaveDebito() const {
  throw std::logic_error("TnRuvDPLimparDebitoBase: a limpeza não informa a chave do débito");
}

std::string TnRuvDPLimparDebitoBase::Texto(const char* alias) const {
  const TnpqParamItem* p = Params().FindParam(alias);
  return p ? std::string(ApararEspacos(p->Texto())) : std::string();
}

bool TnRuvDPLimparDebitoBase::Ligado(const char* alias) const {
  const TnpqParamItem* p = Params().FindParam(alias);
  if (!p || p->EhNulo()) return false;
  const std::string t = EmMaiusculas(ApararEspacos(p->Texto()));
  return t == "1" || t == "TRUE" || t == "SIM" || t == "S" || t == "T";
}

// ---------------------------------------------------------------------------
// The panel.

namespace {

// The condition of an interval text on a column, a text that is not of its
// kind refused on the parameter it came from.
std::string Filtro(const char* alias, std::string_view coluna, const std::string& texto, bool comE = true,
                   int tipo = kInclusaoInteiro) {
  try {
    return FilterInterval(coluna, texto, comE, tipo);
  } catch (const std::exception& e) {
    throw EnParam(alias, e.what());
  }
}

TnData LerData(const char* alias, const std::string& texto) {
  const std::optional<TnData> d = TnData::Ler(texto);
  if (!d || d->EhZero()) throw EnParam(alias, "Data inválida: \"" + texto + "\"");
  return *d;
}

std::string LerValor(const char* alias, const std::string& texto) {
  const std::optional<TnDecimal> v = TnDecimal::Ler(texto);
  if (!v) throw EnParam(alias, "Valor inválido: \"" + texto + "\"");
  return v->ParaTexto();
}

std::string LerInteiro(const char* alias, const std::string& texto) {
  if (!EhInteiroTexto(texto)) throw EnParam(alias, "Número inválido: \"" + texto + "\"");
  return std::to_string(std::stoi(texto));
}

}  // namespace

// Transaction 1 of the connection around the work: committed at the end,
// rolled back (and the error passed on) when the work throws.
void TnRuvDPLimparDebitoBase::NaTransacao(const std::function<void()>& trabalho) {
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    trabalho();
  } catch (...) {
    try {
      conexao.RollBack(1);
    } catch (const std::exception& e) {
      LogarExcecao("TnRuvDPLimparDebitoBase", e);
    }
    throw;
  }
  conexao.Commit(1);
}

void TnRuvDPLimparDebitoBase::AtualizarAbertos(const std::vector<const char*>& classes) {
  NaTransacao([&] {
    for (const char* classe : classes) AtualizarDM(classe);
  });
}

void TnRuvDPLimparDebitoBase::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  NaTransacao([this] { ValidarPainel(); });
}

void TnRuvDPLimparDebitoBase::ValidarPainel() {
  dataInicial_ = LerData(limpeza::kDataInicial, std::string(ApararEspacos(Param(limpeza::kDataInicial).Texto()))).InicioDoMes();
  dataFinal_ = LerData(limpeza::kDataFinal, std::string(ApararEspacos(Param(limpeza::kDataFinal).Texto()))).FimDoMes();

  codigoGrupoProc_ = Texto(limpeza::kCodigoGrupoProc);
  const int grupo = codigoGrupoProc_.empty() ? 0 : std::stoi(LerInteiro(limpeza::kCodigoGrupoProc, codigoGrupoProc_));
  const std::string empresas =
      EmpresasGrupoCalculo(Contexto().Conexao(), grupo, codigoGrupoProc_.empty() ? Texto(limpeza::kCodigoEmpresa) : "");
  codigoEmpresa_ = Filtro(limpeza::kCodigoEmpresa, "E.CODIGOEMPRESA", empresas);
  codigoEstab_ = Filtro(limpeza::kCodigoEstab, "S.CODIGOESTAB", Texto(limpeza::kCodigoEstab));
  codigoFuncContr_ = Filtro(limpeza::kCodigoFuncContr, "F.CodigoFuncContr", Texto(limpeza::kCodigoFuncContr));
  codigoTerc_ = Filtro(limpeza::kCodigoTerc, "CODIGOTERC", Texto(limpeza::kCodigoTerc));

  valorMinMax_.clear();
  if (const std::string v = Texto(limpeza::kValorMinimo); !v.empty())
    valorMinMax_ = " and D.VALORDEBITO >= " + LerValor(limpeza::kValorMinimo, v);
  if (const std::string v = Texto(limpeza::kValorMaximo); !v.empty())
    valorMinMax_ += " and D.VALORDEBITO <= " + LerValor(limpeza::kValorMaximo, v);

  tipoGPS_.clear();
  if (Tem(limpeza::kTipoGPS1)) tipoGPS_ = Filtro(limpeza::kTipoGPS1, "D.TIPOGPS", Texto(limpeza::kTipoGPS1));

  codigoGrupoImposto_ = Texto(limpeza::kCodigoGrupoImposto);
  if (!codigoGrupoImposto_.empty()) {
    if (!EhGrupoImposto(codigoGrupoImposto_))
      throw EnParam(limpeza::kCodigoGrupoImposto, "Grupo de imposto inválido: \"" + codigoGrupoImposto_ + "\"");
    codigoGrupoImposto_ =
        "and exists(select 1 from IMPOSTO IG where IG.CODIGOIMPOSTO = D.CODIGOIMPOSTO and IG.VARIACAOIMPOSTO = "
        "D.VARIACAOIMPOSTO and IG.CODIGOGRUPOIMPOSTO = '" +
        codigoGrupoImposto_ + "') ";
  }

  codigoImposto_.clear();
  variacaoImposto_.clear();
  if (Tem(limpeza::kCodigoImposto) && Tem(limpeza::kVariacaoImposto)) {
    if (const std::string v = Texto(limpeza::kCodigoImposto); !v.empty())
      codigoImposto_ = " and D.CODIGOIMPOSTO = " + LerInteiro(limpeza::kCodigoImposto, v);
    if (const std::string v = Texto(limpeza::kVariacaoImposto); !v.empty())
      variacaoImposto_ = " and D.VARIACAOIMPOSTO = " + LerInteiro(limpeza::kVariacaoImposto, v);
  }

  chaveOrigem_ = Tem(limpeza::kChaveOrigem) ? Filtro(limpeza::kChaveOrigem, "D.CHAVEORIGEM", Texto(limpeza::kChaveOrigem), true, kInclusaoTexto)
                                   : std::string();

  indApuracao_.clear();
  if (Tem(limpeza::kIndApuracao)) {
    const std::string v = Texto(limpeza::kIndApuracao);
    const int ind = v.empty() ? 0 : std::stoi(LerInteiro(limpeza::kIndApuracao, v));
    indApuracao_ = ind == 1   ? " AND D.FORMAPAGAMENTO = 1 "
                   : ind == 2 ? " AND D.FORMAPAGAMENTO = 4 "
                              : " AND D.FORMAPAGAMENTO IN (1, 4) ";
  }
  // Read again by Executar; validated here so that a bad text stops the run first.
  if (const std::string v = Texto(limpeza::kCodigoPerCalculo); !v.empty()) LerInteiro(limpeza::kCodigoPerCalculo, v);
  if (const std::string v = Texto(limpeza::kCodigoFPAS); !v.empty()) LerInteiro(limpeza::kCodigoFPAS, v);
  Filtro(limpeza::kTipoFGTS, "DFF.TIPOFGTS", Texto(limpeza::kTipoFGTS));
  Filtro(limpeza::kParamsCodigoEstab, "II.CODIGOESTAB", Texto(limpeza::kParamsCodigoEstab));
}

std::string TnRuvDPLimparDebitoBase::FiltroComum(bool origemEPagamento) const {
  std::string f = valorMinMax_ + codigoGrupoImposto_ + codigoImposto_ + variacaoImposto_ + tipoGPS_;
  if (origemEPagamento) f += chaveOrigem_ + indApuracao_;
  return f;
}

// ---------------------------------------------------------------------------
// The run.

TnRuvDPLimparDebitoBase& LimpezaDoProcesso(TnSubProcesso& modulo, std::string_view classe, TnDMPowerParam& dono,
                                           TnNoMensagem* pai) {
  auto* limpeza = dynamic_cast<TnRuvDPLimparDebitoBase*>(&*modulo);
  if (!limpeza) throw std::logic_error("A classe " + std::string(classe) + " não é uma limpeza de débitos");
  limpeza->SetMsgTreeExibir(true);
  limpeza->SetMsgTreeLista(dono.GetMsgTreeLista());
  limpeza->SetControleBaixaAutomatica(&dono.BaixaAutomatica());
  limpeza->SetEmpItemPai(pai);
  return *limpeza;
}

void TnRuvDPLimparDebitoBase::Executar() {
  TnDMPowerParam::Executar();
  ValidarDado();
  NaTransacao([this] {
    for (const char* alias : {limpeza::kTemCredito, limpeza::kTemProtocolo, limpeza::kExecucaoExterna})
      if (!Tem(alias)) SetResultado(alias, TnValor(false));
    const std::string periodo = Texto(limpeza::kCodigoPerCalculo);
    codigoPerCalculo_ = periodo.empty() ? 0 : std::stoi(periodo);
    debitoGPS1_ = Texto(limpeza::kTipoGPS1);

    const int tipo = GetTipoLimpeza();
    const char* sql = tipo == kLimpezaEstab       ? kSQLSujeitoEstab
                      : tipo == kLimpezaFuncContr ? kSQLSujeitoFuncContr
                      : tipo == kLimpezaTerceiro  ? kSQLSujeitoTerceiro
                                                  : nullptr;
    if (sql) {
      // The third parties' statement has no company: only its own selection.
      const std::string selecao = tipo == kLimpezaEstab       ? codigoEmpresa_ + codigoEstab_
                                  : tipo == kLimpezaFuncContr ? codigoEmpresa_ + codigoFuncContr_
                                                              : codigoTerc_;
      auto sujeitos = Contexto().Conexao().Abrir(Substituir(sql, selecao) + " order by 1, 2");
      const TnTempoDecorrido tempo = TempoInicio();
      for (sujeitos->First(); !sujeitos->Eof(); sujeitos->Next()) ProcessarSujeito(*sujeitos, tipo);
      if (!Ligado(limpeza::kExecucaoExterna))
        MsgTree(TnTipoMensagem::AvisoFinal, std::string(limpeza::kMsgTempoDecorrido) + TempoFinal(tempo), empItemPai_);
    }
  });
}

TnNoMensagem* TnRuvDPLimparDebitoBase::NoSujeito() {
  if (!empItem_) {
    empItem_ = MsgTree(TnTipoMensagem::Titulo, textoSujeito_, empItemPai_);
    if (iconeInformacao_) Mensagens().SetarIconInformacao(empItem_);
  }
  return empItem_;
}

void TnRuvDPLimparDebitoBase::MarcarInformacao() {
  if (empItem_) Mensagens().SetarIconInformacao(empItem_);
  else iconeInformacao_ = true;
}

void TnRuvDPLimparDebitoBase::Recusar(const char* mensagem) {
  temErro_ = true;
  MsgTree(TnTipoMensagem::Erro, mensagem, NoSujeito());
  Mensagens().SetarIconErro(empItem_);
  Mensagens().SetarIconErro(empItemPai_);
}

// The subject's node is added with its first line, so that a subject that
// ends without any stays out of the tree.
void TnRuvDPLimparDebitoBase::ProcessarSujeito(const TnClientDataSet& sujeito, int tipo) {
  const bool externa = Ligado(limpeza::kExecucaoExterna);
  const int primeiro = sujeito.Fields(0).ComoInteger();
  textoSujeito_ = Zeros4(primeiro) + " - ";
  if (tipo == kLimpezaTerceiro)
    textoSujeito_ += sujeito.Fields(1).ComoString();
  else
    textoSujeito_ += sujeito.Fields(2).ComoString() + " - " + sujeito.Fields(3).ComoString();
  empItem_ = externa ? empItemPai_ : nullptr;
  iconeInformacao_ = false;
  temErro_ = false;

  int empresa = 0, estab = 0, funcContr = 0, terc = 0;
  if (tipo == kLimpezaEstab) {
    empresa = primeiro;
    estab = sujeito.Fields(1).ComoInteger();
  } else if (tipo == kLimpezaFuncContr) {
    empresa = primeiro;
    funcContr = sujeito.Fields(1).ComoInteger();
  } else {
    terc = primeiro;
  }

  // A third party belongs to no company: the right is the active company's.
  const int empresaDireito = tipo == kLimpezaTerceiro ? PegarEmpresaAtiva() : empresa;
  if (empresaDireito > 0) {
    try {
      TnDMControleUsuario::ValidarAcaoUsuarioRuv(Contexto().Conexao(), empresaDireito, 0, dataInicial_, dataFinal_);
    } catch (const std::runtime_error& e) {
      MsgTree(TnTipoMensagem::Erro, e.what(), NoSujeito());
      if (tipo == kLimpezaFuncContr) Mensagens().SetarIconErro(empItemPai_);
      return;
    }
  }

  if (dataFinal_.Mes() == 12) {
    const std::string& g = debitoGPS1_;
    const bool so13 =
        tipo == kLimpezaEstab ? !BitLigado(g, 1) && BitLigado(g, 2) && !BitLigado(g, 9)
        : tipo == kLimpezaFuncContr ? g.find('5') == std::string::npos && g.find('6') != std::string::npos
                                    : g.find('7') == std::string::npos && g.find('8') != std::string::npos;
    if (so13 && !verificacao_.VerificarPeriodoExclusao(empresa, estab, funcContr, terc, 0)) Recusar(limpeza::kMsgDebitosPosteriores);
  }
  if (!temErro_ && !verificacao_.VerificarPeriodoExclusao(empresa, estab, funcContr, terc, 1)) Recusar(limpeza::kMsgDebitosPosteriores);
  if (!temErro_ && (tipo != kLimpezaEstab || !BitLigado(debitoGPS1_, 10)) &&
      verificacao_.VerificarPagamentoDebitos(empresa, estab, funcContr, terc)) {
    Recusar(limpeza::kMsgCreditosVinculados);
    SetResultado(limpeza::kTemCredito, TnValor(true));
  }
  if (!temErro_ && tipo == kLimpezaEstab && verificacao_.VerificarCompensacaoPosterior(empresa, estab))
    Recusar(limpeza::kMsgCompensacaoPosterior);
  if (temErro_) return;

  const int excluidos = exclusao_.Deletar(empresa, estab, funcContr, terc);
  if (excluidos >= 1) {
    MsgTree(TnTipoMensagem::Titulo, std::string(limpeza::kMsgDebitosExcluidos) + std::to_string(excluidos), NoSujeito());
  } else if (tipo == kLimpezaTerceiro) {
    MsgTree(TnTipoMensagem::Titulo, limpeza::kMsgNenhumDebito, NoSujeito());
  } else if (tipo == kLimpezaEstab && EhCloud()) {
    NoSujeito();  // in the cloud mode a company subject keeps its node
  }
}

// ---------------------------------------------------------------------------
// The judicial-process keys.

std::string TnRuvDPLimparDebitoBase::PegarChavesDebitoProcesso(int empresa) {
  const std::string periodo = Texto(limpeza::kCodigoPerCalculo);
  auto ds = Contexto().Conexao().Abrir(
      kSQLChavesProcesso, {{"pCodigoEmpresa", empresa}, {"pCodigoPerCalculo", periodo.empty() ? 0 : std::stoi(periodo)}});
  if (ds->IsEmpty()) return {};
  std::string lista;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(0).EhNulo()) continue;
    lista += (lista.empty() ? "" : ",") + std::to_string(ds->Fields(0).ComoInt64());
  }
  return "AND D.CHAVEDEBITOGPS in(" + (lista.empty() ? std::string("0") : lista) + ")";
}

std::string TnRuvDPLimparDebitoBase::PegarFiltroDebitoProcesso(int empresa) {
  return "AND (D.TIPOGPS NOT IN(9, 10) OR (D.TIPOGPS IN(9, 10) " + PegarChavesDebitoProcesso(empresa) + "))";
}

}  // namespace corvane

namespace nRuvDPLimparDebitoBase_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::limpeza::kSQLINSSCompUpd,
               "UPDATE INSSCOMP SET COMPENSREALIZ = :pCompensRealiz WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
               "CODIGOINSSCOMP = :pCodigoINSSComp"}}},
    fw::Classe<corvane::TnRuvDPLimparDebitoBase>(corvane::kFatosLimparDebitoBase));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoBase_U
