// The first row of each history of the complete registration, written by
// statement, and the parents recorded as dependants. Everything here runs in
// the save's transaction 1: nothing commits, a failure reaches the save.
#include "nHistoricosFuncionarioCompleto_U.h"

#include "nRuvDMFuncionarioINS_U.h"
#include "nAtribuicaoParametroTrabalhador_U.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"
#include "platform/payroll/rules/nValidaCategESocialVsVinculoHorario_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// A column of a history row: from a field of the screen (the column's own
// name when `campo` is null), or a fixed value (`fixo`), of `tipo` (Nulo: the
// field's type).
struct TnColunaHistorico {
  const char* coluna;
  const char* campo = nullptr;
  TnTipoCampo tipo = TnTipoCampo::Nulo;
  std::optional<TnValor> fixo = std::nullopt;
};

// One history kind: its table, its insert statement, the column that picks
// the contract's row (the start date, or a code of the row), and the
// columns the screen gives.
struct TnDescricaoHistorico {
  TTabela tipo;
  const char* insercao;       // statement name
  const char* colunaLinha;    // null: one row per contract
  bool linhaPelaData;         // colunaLinha takes the start date
  bool auditoria;             // ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO
  std::vector<TnColunaHistorico> colunas;
};

// Read when the table below is first built, never during the library's
// static initialisation (another unit's static objects may come first).
TnValor DataAberta() { return TnValor(*TnData::LerBR("31/12/2099")); }

const std::vector<TnDescricaoHistorico>& Descricoes() {
  using T = TnTipoCampo;
  static const std::vector<TnDescricaoHistorico> d = {
      {TTabela::ttFUNCCARGO, "FuncCargoIns", "DATAINICIAL", true, true,
       {{"CODIGOCARGO"}, {"CODIGOMOTIVO"}, {"CODIGOFUNCAO"}}},
      {TTabela::ttFUNCLEGAIS, "FuncLegaisIns", "DATAINICIAL", true, false,
       {{"CODIGOATIVFEDERAL"}, {"CODIGOMOTIVO"}}},
      {TTabela::ttFUNCLOCAL, "FuncLocalINSIns", "DATATRANSF", true, true,
       {{"CODIGOESTAB"}, {"CLASSIFORGAN"}, {"TIPOADMRAIS"}, {"TIPOADMCAGED", nullptr, T::String}, {"CODIGOMOTIVO"},
        {"INDICATADM"}, {"NUMEROPROCESSO"}, {"TIPOADM"}, {"TIPOTRANSF", nullptr, T::SmallInt, TnValor(1)},
        {"TIPOAFASTRAIS", nullptr, T::String, TnValor()}, {"TIPOAFASTCAGED", nullptr, T::String, TnValor()}}},
      {TTabela::ttFUNCESCALA, "FuncEscalaIns", "DATAINICIAL", true, true,
       {{"CODIGOESCALA"}, {"CODIGOMOTIVO"}, {"REGIMEJOR"}, {"TIPOJORNADA"}, {"DESCRTIPOJORNADA"}, {"TEMPOPARCIAL"}}},
      {TTabela::ttFUNCSALARIO, "FuncSalarioINSIns", "DATAINICIAL", true, true,
       {{"CODIGOESTRUTSAL"}, {"CODIGOTABSAL"}, {"CODIGOMOTIVO"}, {"TIPOSALARIO"}, {"VALORSAL"}, {"COMPLSAL"},
        {"ANTECSAL"}, {"SALCARNE"}, {"DESCRSAL"}, {"SEQ"}, {"DATAEFEITO", nullptr, T::Date, TnValor()},
        {"PERCAUMENTO", nullptr, T::FMTBCD, TnValor(0)}}},
      {TTabela::ttFUNCSINDICATO, "FuncSindicatoINSIns", "DATAINICIAL", true, true,
       {{"CODIGOSIND"}, {"SINDICALIZADO"}, {"DESCMENSSIND"}, {"DESCCUSTCONFED"}, {"DESCTAXAASSIST"},
        {"DESCONTAREVSAL"}, {"DESCCONTRIBSIND"}, {"MESCONTRIBSIND"}, {"DESCANOADMISSAO"}, {"MESTAXAASSISTENCIAL"}}},
      {TTabela::ttFUNCSEGURO, "FuncSeguroINSIns", "DATAINICIAL", true, false,
       {{"CODIGOSEGURO"}, {"NUMEROAPOLICE"}, {"DATAVALIDADE"}}},
      {TTabela::ttFUNCSEGUROPROP, "FuncSeguroPropINSIns", "DATAINICIAL", true, false,
       {{"CODIGOSEGURO", "CODIGOSEGUROPROP"}, {"NUMEROAPOLICE", "NUMEROAPOLICEPROP"},
        {"DATAVALIDADE", "DATAVALIDADEPROP"}}},
      {TTabela::ttFUNCESCALAVALETRANSP, "FuncEscalaValeTranspINSIns", "DATAINICIAL", true, true, {{"CODIGOESCVT"}}},
      {TTabela::ttFUNCCTPS, "FuncCTPSIns", "DATAINICIAL", true, false,
       {{"UTILIZACARTEIRADIGITAL"}, {"NUMEROCTPS"}, {"SERIECTPS"}, {"SIGLAESTADOCTPS"}, {"EXPEDCTPS"}}},
      {TTabela::ttFUNCESCALAVALEREFEICAO, "FuncEscalaValeRefeicaoIns", "DATAINICIAL", true, true,
       {{"CODIGOESCALAREFEICAO"}}},
      {TTabela::ttFUNCESTABIL, "FuncEstabilIns", "DATAINICIAL", true, true,
       {{"CODIGOESTABIL"}, {"CODIGOMOTIVO"}, {"DATAFINAL", nullptr, T::Date, DataAberta()},
        {"DATAAFAST", nullptr, T::Date, TnValor()}, {"SEQAFAST", nullptr, T::SmallInt, TnValor()}}},
      // DATAFINAL is required by the table: the qualification stays open.
      {TTabela::ttFUNCQUALIF, "FuncQualifIns", "DATAINICIAL", true, false,
       {{"CODIGOQUALIF"}, {"DATAFINAL", nullptr, T::Date, DataAberta()}}},
      {TTabela::ttFUNCADICIONAL, "FuncAdicionalIns", "DATAINICIAL", true, true,
       {{"AGENTENOCIVO"}, {"PERCINSALUB"}, {"PERCPERICUL"}, {"PERCTRANSF", nullptr, T::FMTBCD, TnValor(0)},
        {"PERCESPEC", nullptr, T::FMTBCD, TnValor(0)}, {"JAEXPOSTO", nullptr, T::String}}},
      {TTabela::ttFUNCLOCALCTB, "FuncLocalCtbINSIns", "DATAOPCAO", true, true,
       {{"CODIGOLOCALCTB"}, {"LOCALCTBRATEIO"}}},
      // A convocation is picked by its code; the work-place address is the
      // screen's "...LOCAL" fields.
      {TTabela::ttFUNCCONTRINTERMITENTE, "FuncContrIntermitenteINS", "CODIGOCONVOCACAO", false, true,
       {{"CODIGOCONVOCACAO"}, {"DATACONVOCACAO"}, {"HORACONVOCACAO"}, {"DATAPAGAMENTO"}, {"SITUACAO"},
        {"DATASITUACAO"}, {"HORASITUACAO"}, {"STATUS"}, {"INDICATIVOLOCAL"},
        {"CODIGOTIPOLOGRAD", "CODIGOTIPOLOGRADLOCAL"}, {"LOGRADOURO"}, {"NUMERO"}, {"COMPLEMENTO"}, {"BAIRRO"},
        {"CEP"}, {"SIGLAESTADO", "SIGLAESTADOLOCAL"}, {"CODIGOMUNIC", "CODIGOMUNICLOCAL"}}},
      {TTabela::ttFUNCPIX, "FuncPixINSIns", nullptr, false, false,
       {{"TIPOPIX"}, {"TIPOCHAVEPIX"}, {"CHAVEPIX"}, {"CHAVEPIXQRCODE"}}},
  };
  return d;
}

const TnDescricaoHistorico& Descricao(TTabela tipo) {
  for (const auto& d : Descricoes())
    if (d.tipo == tipo) return d;
  throw std::invalid_argument("Histórico sem gravação: " + TabelaToStr(tipo));
}

const char* kAuditoria[] = {"ORIGEMDADO", "CODIGOUSUARIO", "DATAHORALCTO"};

// The columns of an insert, in the order its text lists them.
std::vector<std::string> ColunasInsercao(const TnDescricaoHistorico& d) {
  std::vector<std::string> c = {"CODIGOEMPRESA", "CODIGOFUNCCONTR"};
  if (d.colunaLinha && d.linhaPelaData) c.emplace_back(d.colunaLinha);
  for (const auto& col : d.colunas) c.emplace_back(col.coluna);
  if (d.tipo == TTabela::ttFUNCLOCAL)
    for (const char* col : {"TIPOAFASTSEFIP", "FICHAREG", "LIVROREG", "FOLHALIVROREG", "DATAHORACADAST"})
      c.emplace_back(col);
  if (d.auditoria) c.insert(c.end(), std::begin(kAuditoria), std::end(kAuditoria));
  return c;
}

std::string TextoInsercao(std::string_view tabela, const std::vector<std::string>& colunas) {
  std::string campos, valores;
  for (const auto& c : colunas) {
    campos += (campos.empty() ? "" : ", ") + c;
    valores += (valores.empty() ? ":" : ", :") + c;
  }
  return "INSERT INTO " + std::string(tabela) + " (" + campos + ") VALUES (" + valores + ")";
}

// The dependants' columns copied from the source contract.
const char* const kColunasDependente[] = {
    "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGODEPEND",  "NOMEDEPEND",      "DATANASC",       "PARENTESCO",
    "SEXO",          "ESTADOCIVIL",     "GRAUINSTR",     "IDADELIMSALFAM",  "IDADELIMIR",     "DATAVACIN",
    "SIGLAESTADO",   "CODIGOMUNIC",     "NACIONALIDADE", "CARTORIO",        "LIVROREG",       "FOLHALIVROREG",
    "NUMEROREG",     "ENTREGACERT",     "CONTROLEVACIN", "NUMEROCONVENIO",  "FUMANTE",        "CONSOMEALCOOL",
    "IDADELIMCRECHE", "FORMACONTROLEIR", "EHDEPENDENTEIR", "CPFDEPEND",     "DESCRDEP",       "DATAFIMIR",
    "ORIGEMDADO",    "CODIGOUSUARIO",   "DATAHORALCTO"};
constexpr const char* kSQLDependenteIns01 = "DependenteIns01";
constexpr const char* kSQLLocalContabilNenhum = "LocalContabilINSNenhum";
constexpr const char* kTextoLocalContabilNenhum =
    "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (:CODIGOEMPRESA, 0, :DESCR)";
constexpr const char* kSQLFuncPixExcluir = "FuncPixINSExcluir";
constexpr const char* kTextoFuncPixExcluir =
    "DELETE FROM FUNCPIX WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
constexpr const char* kSQLMaiorFicha = "FuncLocalINSMaiorFicha";
constexpr const char* kTextoMaiorFicha =
    "SELECT MAX(L.FICHAREG) AS FICHAREG FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND L.CODIGOESTAB = "
    ":CODIGOESTAB";
constexpr const char* kSQLHorariosEscala = "EscalaINSHorarios";
constexpr const char* kTextoHorariosEscala =
    "SELECT CODIGOHORARIO FROM ESCALADETALHE WHERE CODIGOESCALA = :CODIGOESCALA GROUP BY CODIGOHORARIO";

// The texts of the inserts, built once from the descriptions and kept for
// the process (the repository keeps the pointers).
const std::vector<std::pair<std::string, std::string>>& TextosInsercao() {
  static const std::vector<std::pair<std::string, std::string>> t = [] {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& d : Descricoes())
      r.emplace_back(d.insercao, TextoInsercao(TabelaToStr(d.tipo), ColunasInsercao(d)));
    r.emplace_back(kSQLDependenteIns01, TextoInsercao("DEPENDENTE", {std::begin(kColunasDependente),
                                                                     std::end(kColunasDependente)}));
    return r;
  }();
  return t;
}

bool EhTexto(TnTipoCampo t) {
  return t == TnTipoCampo::String || t == TnTipoCampo::FixedChar || t == TnTipoCampo::Memo;
}

bool EhData(TnTipoCampo t) { return t == TnTipoCampo::Date || t == TnTipoCampo::TimeStamp; }

TnValor ValorDoDelta(const TnDelta& delta, std::string_view campo) {
  return delta.IndiceCampo(campo) >= 0 ? PegarValorDelta(delta, campo) : TnValor();
}

void Auditoria(TnParametros& p) {
  p.Adicionar("ORIGEMDADO", static_cast<std::int16_t>(2));
  p.Adicionar("CODIGOUSUARIO", static_cast<std::int16_t>(PegarCodigoUsuario()));
  p.Adicionar("DATAHORALCTO", TnDataHora::Agora());
}

std::int64_t InteiroValidoOuZero(const TnValor& v) {
  try {
    return v.EhNulo() ? 0 : v.ComoInt64();
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// ---------------------------------------------------------------- binding

void TnHistoricosFuncionarioCompleto::AtribuirParametro(TnParametros& p, std::string_view parametro, const TnDelta& delta,
                                              std::string_view campo, TnTipoCampo tipo) const {
  // A null in the row is the row's own value: a field cleared on the screen
  // clears the column instead of keeping what was there.
  const bool doDelta = delta.IndiceCampo(campo) >= 0;
  const TnField& f = doDelta ? delta.Field(delta.IndiceCampo(campo)) : dm_.nClientDataSet().FieldByName(campo);
  if (tipo == TnTipoCampo::Nulo) tipo = f.DataType();
  AtribuirParametroTrabalhador(p, parametro, doDelta ? PegarValorDelta(delta, campo) : f.Valor(), tipo, f.Nome());
}

void TnHistoricosFuncionarioCompleto::LimparParametro(TnParametros& p, std::string_view parametro, TnTipoCampo tipo) {
  LimparParametroTrabalhador(p, parametro, tipo);
}

std::string TnHistoricosFuncionarioCompleto::MontarUpdateHistorico(TTabela tipo, std::string_view colunaLinha,
                                                         const TnParametros& p) {
  // Only what the writer binds is set: the columns the screen does not carry
  // keep what another screen put there.
  std::string sets;
  for (const auto& par : p.Nomeados()) {
    const std::string& c = par.nome;
    if (IguaisSemCaixa(c, "CODIGOEMPRESA") || IguaisSemCaixa(c, "CODIGOFUNCCONTR") ||
        (!colunaLinha.empty() && IguaisSemCaixa(c, colunaLinha)))
      continue;
    if (!EhIdentificadorSQL(c)) throw std::invalid_argument("Coluna inválida: " + c);
    sets += (sets.empty() ? "" : ", ") + c + " = :" + c;
  }
  if (!colunaLinha.empty() && !EhIdentificadorSQL(colunaLinha))
    throw std::invalid_argument("Coluna inválida: " + std::string(colunaLinha));
  std::string sql = "UPDATE " + TabelaToStr(tipo) + " SET " + sets +
                    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  if (!colunaLinha.empty()) sql += " AND " + std::string(colunaLinha) + " = :" + std::string(colunaLinha);
  return sql;
}

TnValor TnHistoricosFuncionarioCompleto::DataInicialHistorico(const TnDelta& delta) {
  const std::string campo = dm_.Carga().GetDataInicial().Nome();
  const TnValor v = delta.IndiceCampo(campo) >= 0 ? PegarValorDelta(delta, campo)
                                                  : dm_.nClientDataSet().FieldByName(campo).Valor();
  if (v.EhNulo()) throw EnField(campo, kMsgDataInicialHistoricoINS);
  return TnValor(v.ComoData());
}

int TnHistoricosFuncionarioCompleto::EmpresaDoDelta(const TnDelta& delta) const {
  return static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "CODIGOEMPRESA")));
}

int TnHistoricosFuncionarioCompleto::ContratoDoDelta(const TnDelta& delta) const {
  return static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "CODIGOFUNCCONTR")));
}

// ---------------------------------------------------------------- the dispatcher

// Only the columns the screen gives count: the audit stamps the post puts on
// the row, and what other screens keep in the history, are no change.
bool TnHistoricosFuncionarioCompleto::HistoricoAlterado(TTabela tipo, const TnClientDataSet& ultimo,
                                              const TnDelta& delta) const {
  static const char* const kIgnoradas[] = {"CODIGOEMPRESA",  "CODIGOFUNCCONTR", "DATAINICIAL", "DATATRANSF",
                                           "TIPOALTERACAOESOCIAL", "DATAHORACADAST", "INDICATADM", "TIPOADM"};
  for (const auto& c : Descricao(tipo).colunas) {
    const TnField* h = ultimo.FindField(c.coluna);
    auto ignorada = [&](const char* i) { return IguaisSemCaixa(c.coluna, i); };
    if (c.fixo || !h || std::any_of(std::begin(kIgnoradas), std::end(kIgnoradas), ignorada)) continue;
    const char* campo = c.campo ? c.campo : c.coluna;
    if (delta.IndiceCampo(campo) < 0) continue;
    const TnValor salvo = PegarValorDelta(delta, campo);
    if (salvo.EhNulo()) continue;
    if (h->EhNulo() && (EhTexto(delta.Field(delta.IndiceCampo(campo)).DataType()) ? salvo.ComoString().empty()
                                                                                : InteiroValidoOuZero(salvo) == 0))
      continue;
    try {
      if (!(salvo.Converter(h->Tipo()) == h->Valor())) return true;
    } catch (const std::exception&) {
      return true;
    }
  }
  return false;
}

bool TnHistoricosFuncionarioCompleto::MesmaDataHistorico(const TnClientDataSet& ultimo, const TnDelta& delta,
                                               std::string_view coluna) {
  const TnField& h = ultimo.FieldByName(coluna);
  if (h.EhNulo()) return false;
  if (EhData(h.DataType())) return h.ComoData() == DataInicialHistorico(delta).ComoData();
  // A row picked by a code (a convocation) is the screen's when the codes match.
  return InteiroValidoOuZero(h.Valor()) == InteiroValidoOuZero(ValorDoDelta(delta, coluna));
}

void TnHistoricosFuncionarioCompleto::GravarHistorico(TnDelta& delta, TTabela tipo, std::string_view colunaChave) {
  if (tipo == TTabela::ttDEPENDENTE) return GravarDependentes(delta, dm_.Estado().emEdicao);
  const auto& d = Descricao(tipo);
  // The job titles' latest row is the latest by start date, not by code.
  std::string coluna = tipo == TTabela::ttFUNCCARGO ? "DATAINICIAL" : std::string(colunaChave);
  if (!coluna.empty() && !EhIdentificadorSQL(coluna)) throw std::invalid_argument("Coluna inválida: " + coluna);
  const std::string tabela = TabelaToStr(tipo);
  std::string sql = "SELECT T.* FROM " + tabela +
                    " T WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
  if (!coluna.empty() && d.colunaLinha)
    sql += " AND " + CondicaoVigente({.tabela = tabela, .coluna = coluna, .linha = "T", .sub = "TD",
                                      .chaves = ChavesContrato("T")});
  auto ultimo = TnContextoHost::Atual().Conexao().Abrir(
      sql, TnParametros{{"CODIGOEMPRESA", EmpresaDoDelta(delta)}, {"CODIGOFUNCCONTR", ContratoDoDelta(delta)}});
  // The PIX key is one row per contract: it is replaced when there is one.
  if (tipo == TTabela::ttFUNCPIX) return GravarFuncPix(delta, !ultimo->IsEmpty());
  if (!dm_.Estado().emEdicao || ultimo->IsEmpty()) return GravarHistoricoTabela(delta, tipo, false);
  ultimo->First();
  if (!HistoricoAlterado(tipo, *ultimo, delta)) return;
  GravarHistoricoTabela(delta, tipo, MesmaDataHistorico(*ultimo, delta, d.colunaLinha ? d.colunaLinha : coluna));
}

// ---------------------------------------------------------------- the writers

void TnHistoricosFuncionarioCompleto::GravarHistoricoTabela(TnDelta& delta, TTabela tipo, bool atualizar) {
  if (tipo == TTabela::ttDEPENDENTE) return GravarDependentes(delta, atualizar);
  if (tipo == TTabela::ttFUNCPIX) return GravarFuncPix(delta, atualizar);
  if (tipo == TTabela::ttFUNCLOCALCTB) return GravarFuncLocalContabil(delta, atualizar);
  const auto& d = Descricao(tipo);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta), contrato = ContratoDoDelta(delta);

  if (tipo == TTabela::ttFUNCCONTRINTERMITENTE &&
      (InteiroValidoOuZero(ValorDoDelta(delta, "CATEGESOCIAL")) != kCategESocialIntermitente ||
       ValorDoDelta(delta, "CODIGOCONVOCACAO").EhNulo()))
    return;
  if (tipo == TTabela::ttFUNCSALARIO &&
      !ValidarTipoSalarioParaIntermitente(static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "CATEGESOCIAL"))),
                                          static_cast<int>(InteiroValidoOuZero(ValorDoDelta(delta, "TIPOSALARIO")))) &&
      nMessageDlg(kPerguntaTipoSalarioIntermitente, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0)
    Abort();

  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
  p.Adicionar("CODIGOFUNCCONTR", contrato);
  if (d.colunaLinha && d.linhaPelaData) p.Adicionar(d.colunaLinha, DataInicialHistorico(delta));
  for (const auto& c : d.colunas) {
    if (!c.fixo)
      AtribuirParametro(p, c.coluna, delta, c.campo ? c.campo : c.coluna, c.tipo);
    else if (c.fixo->EhNulo())
      LimparParametro(p, c.coluna, c.tipo);
    else
      p.Adicionar(c.coluna, *c.fixo);
  }
  if (tipo == TTabela::ttFUNCLOCAL) {
    // A transfer entry leaves the former employer's SEFIP code.
    if (IguaisSemCaixa(ValorDoDelta(delta, "TIPOADMCAGED").ComoString(), "70"))
      p.Adicionar("TIPOAFASTSEFIP", "N3");
    else
      LimparParametro(p, "TIPOAFASTSEFIP");
    std::int64_t ficha = InteiroValidoOuZero(ValorDoDelta(delta, "FICHAREG"));
    const bool informatizado = PegarValorExternalVar("gRegistroInformat") == "1";
    if (informatizado) {
      const std::string tipoContr = dm_.Campos().TipoContr();
      if (EhTipoSemFichaRegistro(tipoContr)) {
        ficha = 0;
      } else {
        auto maior = conexao.Abrir(kSQLMaiorFicha,
                                   TnParametros{{"CODIGOEMPRESA", empresa},
                                                {"CODIGOESTAB", InteiroValidoOuZero(ValorDoDelta(delta, "CODIGOESTAB"))}});
        if (!maior->IsEmpty()) {
          const std::int64_t ultima = InteiroValidoOuZero(maior->FieldByName("FICHAREG").Valor());
          if (ultima >= ficha) ficha = ultima + 1;
        }
      }
    }
    if (ficha == 0)
      LimparParametro(p, "FICHAREG", TnTipoCampo::Integer);
    else
      p.Adicionar("FICHAREG", ficha);
    if (informatizado) {
      for (const char* c : {"LIVROREG", "FOLHALIVROREG"})
        if (ficha == 0)
          LimparParametro(p, c, TnTipoCampo::SmallInt);
        else
          p.Adicionar(c, static_cast<std::int16_t>(0));
      p.Adicionar("DATAHORACADAST", TnDataHora::Agora());
    } else {
      for (const char* c : {"LIVROREG", "FOLHALIVROREG"})
        p.Adicionar(c, static_cast<std::int16_t>(InteiroValidoOuZero(ValorDoDelta(delta, c))));
      // A new worker's location row is registered now.
      const TnValor cadastro = ValorDoDelta(delta, "DATAHORACADAST");
      p.Adicionar("DATAHORACADAST",
                  cadastro.EhNulo() ? TnValor(TnDataHora::Agora()) : TnValor(cadastro.ComoDataHora()));
    }
  }
  if (d.auditoria) Auditoria(p);
  conexao.Executar(atualizar ? MontarUpdateHistorico(tipo, d.colunaLinha ? d.colunaLinha : "", p) : d.insercao, p);

  // The codes the row names become the company's.
  auto codigo = [&](const char* campo) { return InteiroValidoOuZero(ValorDoDelta(delta, campo)); };
  switch (tipo) {
    case TTabela::ttFUNCCARGO:
      CadastrarNaEmpresa(conexao, empresa, "CARGOEMPRESA", "CODIGOCARGO", codigo("CODIGOCARGO"));
      CadastrarNaEmpresa(conexao, empresa, "FUNCAOEMPRESA", "CODIGOFUNCAO", codigo("CODIGOFUNCAO"));
      break;
    case TTabela::ttFUNCESCALA: {
      CadastrarNaEmpresa(conexao, empresa, "ESCALAEMPRESA", "CODIGOESCALA", codigo("CODIGOESCALA"));
      TnValidaCategESocialVsVinculoHorario::New().Validar(empresa, contrato, codigo("CODIGOESCALA"));
      auto horarios = conexao.Abrir(kSQLHorariosEscala, TnParametros{{"CODIGOESCALA", codigo("CODIGOESCALA")}});
      for (horarios->First(); !horarios->Eof(); horarios->Next())
        CadastrarNaEmpresa(conexao, empresa, "HORARIOEMPRESA", "CODIGOHORARIO",
                           InteiroValidoOuZero(horarios->FieldByName("CODIGOHORARIO").Valor()));
      break;
    }
    case TTabela::ttFUNCSINDICATO:
      CadastrarNaEmpresa(conexao, empresa, "SINDICATOEMPRESA", "CODIGOSIND", codigo("CODIGOSIND"));
      break;
    default: break;
  }
}

void TnHistoricosFuncionarioCompleto::GravarFuncPix(TnDelta& delta, bool atualizar) {
  const auto& d = Descricao(TTabela::ttFUNCPIX);
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(EmpresaDoDelta(delta)));
  p.Adicionar("CODIGOFUNCCONTR", ContratoDoDelta(delta));
  // Without a PIX type the worker has no key: none is written, and one the
  // screen cleared is removed.
  if (ValorDoDelta(delta, "TIPOPIX").EhNulo()) {
    if (atualizar)
      TnContextoHost::Atual().Conexao().Executar(kSQLFuncPixExcluir, p);
    return;
  }
  for (const auto& c : d.colunas) AtribuirParametro(p, c.coluna, delta, c.coluna, c.tipo);
  // The key of FUNCPIX is the contract: its one row is replaced.
  TnContextoHost::Atual().Conexao().Executar(
      atualizar ? MontarUpdateHistorico(TTabela::ttFUNCPIX, "", p) : std::string(d.insercao), p);
}

void TnHistoricosFuncionarioCompleto::GravarFuncLocalContabil(TnDelta& delta, bool atualizar) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta);
  // The history names accounting location 0 when the company has no
  // accounting: the company gets it once. In the save's own transaction.
  if (PegarQtdRegistro("LOCALCONTABIL", "CODIGOLOCALCTB", "CODIGOEMPRESA = :E AND CODIGOLOCALCTB = 0",
                       TnParametros{{"E", empresa}}) == 0)
    conexao.Executar(kSQLLocalContabilNenhum,
                     TnParametros{{"CODIGOEMPRESA", empresa}, {"DESCR", kNomeLocalContabilNenhum}});
  const auto& d = Descricao(TTabela::ttFUNCLOCALCTB);
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
  p.Adicionar("CODIGOFUNCCONTR", ContratoDoDelta(delta));
  p.Adicionar(d.colunaLinha, DataInicialHistorico(delta));
  for (const auto& c : d.colunas) AtribuirParametro(p, c.coluna, delta, c.coluna, c.tipo);
  Auditoria(p);
  conexao.Executar(atualizar ? MontarUpdateHistorico(TTabela::ttFUNCLOCALCTB, d.colunaLinha, p)
                             : std::string(d.insercao),
                   p);
  // The open accounting-location screens show it once it is committed.
  TnContextoHost& contexto = TnContextoHost::Atual();
  conexao.AoConfirmar([&contexto, empresa] {
    for (const char* classe : {"TnRuvDMFuncLocalCtb", "TnRuvDCFuncLocalCtb"})
      InstanciasDM(contexto).AtualizarDM(classe, {}, empresa);
  });
}

// ---------------------------------------------------------------- dependants

void TnHistoricosFuncionarioCompleto::GravarDependentes(TnDelta& delta, bool atualizar) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta), contrato = ContratoDoDelta(delta);
  auto nome = [&](const char* campo) {
    const TnValor v = ValorDoDelta(delta, campo);
    return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString()));
  };
  const std::string pai = nome("PAI"), mae = nome("MAE");
  // Whatever happens, the copy source is used once.
  struct TnConsumirImport {
    int& contrato;
    ~TnConsumirImport() { contrato = -1; }
  } consumir{dm_.Estado().codigoFuncContrImport};

  const int empresaOrigem = atualizar ? empresa : dm_.Estado().codigoEmpresaImport;
  const int contratoOrigem = atualizar ? contrato : dm_.Estado().codigoFuncContrImport;
  bool achouPai = false, achouMae = false;
  if (contratoOrigem > 0) {
    std::string colunas;
    for (const char* c : kColunasDependente) colunas += (colunas.empty() ? "" : ", ") + std::string(c);
    auto origem = conexao.Abrir("SELECT " + colunas +
                                    " FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C "
                                    "ORDER BY CODIGODEPEND",
                                TnParametros{{"E", empresaOrigem}, {"C", contratoOrigem}});
    for (origem->First(); !origem->Eof(); origem->Next()) {
      const bool ehPai = origem->FieldByName("PARENTESCO").ComoString() == "03" &&
                         InteiroValidoOuZero(origem->FieldByName("SEXO").Valor()) == 1;
      const bool ehMae = origem->FieldByName("PARENTESCO").ComoString() == "03" &&
                         InteiroValidoOuZero(origem->FieldByName("SEXO").Valor()) == 2;
      achouPai = achouPai || ehPai;
      achouMae = achouMae || ehMae;
      std::string novoNome = origem->FieldByName("NOMEDEPEND").ComoString();
      if (ehPai && !pai.empty()) novoNome = pai;
      if (ehMae && !mae.empty()) novoNome = mae;
      TnParametros p;
      if (atualizar) {
        // The contract's own dependants: only a parent's name follows the screen.
        if (novoNome == origem->FieldByName("NOMEDEPEND").ComoString()) continue;
        p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
        p.Adicionar("CODIGOFUNCCONTR", contrato);
        p.Adicionar("CODIGODEPEND", origem->FieldByName("CODIGODEPEND").Valor());
        p.Adicionar("NOMEDEPEND", novoNome);
        Auditoria(p);
        conexao.Executar(MontarUpdateHistorico(TTabela::ttDEPENDENTE, "CODIGODEPEND", p), p);
        continue;
      }
      for (const char* c : kColunasDependente) {
        const TnField& f = origem->FieldByName(c);
        if (f.EhNulo())
          LimparParametro(p, c, f.DataType());
        else
          p.Adicionar(c, f.Valor());
      }
      p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
      p.Adicionar("CODIGOFUNCCONTR", contrato);
      p.Adicionar("NOMEDEPEND", novoNome);
      Auditoria(p);
      conexao.Executar(kSQLDependenteIns01, p);
    }
  }
  if (!achouMae) InserirDependentePai(mae, "03", 2, delta);
  if (!achouPai) InserirDependentePai(pai, "03", 1, delta);
}

void TnHistoricosFuncionarioCompleto::InserirDependentePai(const std::string& nome, const char* parentesco, int sexo,
                                                 const TnDelta& delta) {
  if (nome.empty()) return;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = EmpresaDoDelta(delta), contrato = ContratoDoDelta(delta);
  const std::int64_t codigo = PegarProximoCodigo(conexao, "DEPENDENTE", "CODIGODEPEND",
                                                 "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                                 TnParametros{{"E", empresa}, {"C", contrato}}, 1, 9999);
  using T = TnTipoCampo;
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
  p.Adicionar("CODIGOFUNCCONTR", contrato);
  p.Adicionar("CODIGODEPEND", static_cast<std::int16_t>(codigo));
  p.Adicionar("NOMEDEPEND", nome);
  p.Adicionar("DATANASC", *TnData::LerBR("01/01/1900"));
  p.Adicionar("PARENTESCO", parentesco);
  p.Adicionar("SEXO", static_cast<std::int16_t>(sexo));
  p.Adicionar("ESTADOCIVIL", static_cast<std::int16_t>(2));
  p.Adicionar("GRAUINSTR", static_cast<std::int16_t>(7));
  p.Adicionar("IDADELIMSALFAM", static_cast<std::int16_t>(0));
  p.Adicionar("IDADELIMIR", static_cast<std::int16_t>(0));
  p.Adicionar("NACIONALIDADE", static_cast<std::int16_t>(10));
  for (const char* c : {"CARTORIO", "LIVROREG", "FOLHALIVROREG", "NUMEROREG", "NUMEROCONVENIO"}) p.Adicionar(c, "");
  p.Adicionar("FUMANTE", "0");
  p.Adicionar("CONSOMEALCOOL", "0");
  p.Adicionar("IDADELIMCRECHE", static_cast<std::int16_t>(0));
  p.Adicionar("FORMACONTROLEIR", static_cast<std::int16_t>(1));
  p.Adicionar("EHDEPENDENTEIR", "0");
  for (auto [c, t] : {std::pair{"DATAVACIN", T::Date}, {"SIGLAESTADO", T::String}, {"CODIGOMUNIC", T::SmallInt},
                      {"ENTREGACERT", T::Date}, {"CONTROLEVACIN", T::SmallInt}, {"CPFDEPEND", T::String},
                      {"DESCRDEP", T::String}, {"DATAFIMIR", T::Date}})
    LimparParametro(p, c, t);
  Auditoria(p);
  conexao.Executar(kSQLDependenteIns01, p);
}

std::vector<TnSQLDaUnidade> SQLsFuncionarioINSHistoricos() {
  std::vector<TnSQLDaUnidade> r;
  for (const auto& [nome, texto] : TextosInsercao()) r.push_back({nome.c_str(), texto.c_str()});
  r.push_back({kSQLLocalContabilNenhum, kTextoLocalContabilNenhum});
  r.push_back({kSQLFuncPixExcluir, kTextoFuncPixExcluir});
  r.push_back({kSQLMaiorFicha, kTextoMaiorFicha});
  r.push_back({kSQLHorariosEscala, kTextoHorariosEscala});
  return r;
}

}  // namespace corvane
