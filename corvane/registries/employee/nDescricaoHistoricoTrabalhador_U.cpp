#include "nDescricaoHistoricoTrabalhador_U.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesContratoFolha_U.h"

namespace corvane {

using namespace fw;

namespace {

// Read when the table below is first built, never during the library's
// static initialisation (another unit's static objects may come first).
TnValor DataAbertaHistoricoTrabalhador() { return TnValor(*TnData::LerBR("31/12/2099")); }

const char* const kAuditoriaHistoricoTrabalhador[] = {"ORIGEMDADO", "CODIGOUSUARIO", "DATAHORALCTO"};

constexpr const char* kSQLLocalContabilNenhum = "LocalContabilINSNenhum";
constexpr const char* kTextoLocalContabilNenhum =
    "INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (:CODIGOEMPRESA, 0, :DESCR)";
constexpr const char* kSQLMaiorFicha = "FuncLocalINSMaiorFicha";
constexpr const char* kTextoMaiorFicha =
    "SELECT MAX(L.FICHAREG) AS FICHAREG FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = :CODIGOEMPRESA AND L.CODIGOESTAB = "
    ":CODIGOESTAB";
constexpr const char* kTextoHorariosEscala =
    "SELECT CODIGOHORARIO FROM ESCALADETALHE WHERE CODIGOESCALA = :CODIGOESCALA GROUP BY CODIGOHORARIO";

std::string TextoInsercaoHistorico(std::string_view tabela, const std::vector<std::string>& colunas) {
  std::string campos, valores;
  for (const auto& c : colunas) {
    campos += (campos.empty() ? "" : ", ") + c;
    valores += (valores.empty() ? ":" : ", :") + c;
  }
  return "INSERT INTO " + std::string(tabela) + " (" + campos + ") VALUES (" + valores + ")";
}

// The texts of the inserts, built once from the descriptions and kept for
// the process (the repository keeps the pointers).
const std::vector<std::pair<std::string, std::string>>& TextosInsercaoHistorico() {
  static const std::vector<std::pair<std::string, std::string>> t = [] {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& d : DescricoesHistoricoTrabalhador())
      r.emplace_back(d.insercao, TextoInsercaoHistorico(TabelaToStr(d.tipo), ColunasInsercaoHistorico(d)));
    r.emplace_back(kSQLDependenteIns01Trabalhador, TextoInsercaoHistorico("DEPENDENTE", ColunasDependenteTrabalhador()));
    return r;
  }();
  return t;
}

bool EhTextoHistoricoTrabalhador(TnTipoCampo t) {
  return t == TnTipoCampo::String || t == TnTipoCampo::FixedChar || t == TnTipoCampo::Memo;
}

}  // namespace

const std::vector<TnDescricaoHistorico>& DescricoesHistoricoTrabalhador() {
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
       {{"CODIGOESTABIL"}, {"CODIGOMOTIVO"}, {"DATAFINAL", nullptr, T::Date, DataAbertaHistoricoTrabalhador()},
        {"DATAAFAST", nullptr, T::Date, TnValor()}, {"SEQAFAST", nullptr, T::SmallInt, TnValor()}}},
      // DATAFINAL is required by the table: the qualification stays open.
      {TTabela::ttFUNCQUALIF, "FuncQualifIns", "DATAINICIAL", true, false,
       {{"CODIGOQUALIF"}, {"DATAFINAL", nullptr, T::Date, DataAbertaHistoricoTrabalhador()}}},
      {TTabela::ttFUNCADICIONAL, "FuncAdicionalIns", "DATAINICIAL", true, true,
       {{"AGENTENOCIVO"}, {"PERCINSALUB"}, {"PERCPERICUL"}, {"PERCTRANSF", nullptr, T::FMTBCD, TnValor(0)},
        {"PERCESPEC", nullptr, T::FMTBCD, TnValor(0)}, {"JAEXPOSTO", nullptr, T::String}}},
      {TTabela::ttFUNCLOCALCTB, "FuncLocalCtbINSIns", "DATAOPCAO", true, true,
       {{"CODIGOLOCALCTB"}, {"LOCALCTBRATEIO"}}},
      // A convocation is picked by its code; the work-place address is the
      // "...LOCAL" values.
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

const TnDescricaoHistorico& DescricaoHistoricoTrabalhador(TTabela tipo) {
  for (const auto& d : DescricoesHistoricoTrabalhador())
    if (d.tipo == tipo) return d;
  throw std::invalid_argument("Histórico sem gravação: " + TabelaToStr(tipo));
}

std::vector<std::string> ColunasInsercaoHistorico(const TnDescricaoHistorico& d) {
  std::vector<std::string> c = {"CODIGOEMPRESA", "CODIGOFUNCCONTR"};
  if (d.colunaLinha && d.linhaPelaData) c.emplace_back(d.colunaLinha);
  for (const auto& col : d.colunas) c.emplace_back(col.coluna);
  if (d.tipo == TTabela::ttFUNCLOCAL)
    for (const char* col : {"TIPOAFASTSEFIP", "FICHAREG", "LIVROREG", "FOLHALIVROREG", "DATAHORACADAST"})
      c.emplace_back(col);
  if (d.auditoria)
    c.insert(c.end(), std::begin(kAuditoriaHistoricoTrabalhador), std::end(kAuditoriaHistoricoTrabalhador));
  return c;
}

const std::vector<std::string>& ColunasDependenteTrabalhador() {
  static const std::vector<std::string> c = {
      "CODIGOEMPRESA",  "CODIGOFUNCCONTR", "CODIGODEPEND",   "NOMEDEPEND",     "DATANASC",      "PARENTESCO",
      "SEXO",           "ESTADOCIVIL",     "GRAUINSTR",      "IDADELIMSALFAM", "IDADELIMIR",    "DATAVACIN",
      "SIGLAESTADO",    "CODIGOMUNIC",     "NACIONALIDADE",  "CARTORIO",       "LIVROREG",      "FOLHALIVROREG",
      "NUMEROREG",      "ENTREGACERT",     "CONTROLEVACIN",  "NUMEROCONVENIO", "FUMANTE",       "CONSOMEALCOOL",
      "IDADELIMCRECHE", "FORMACONTROLEIR", "EHDEPENDENTEIR", "CPFDEPEND",      "DESCRDEP",      "DATAFIMIR",
      "ORIGEMDADO",     "CODIGOUSUARIO",   "DATAHORALCTO"};
  return c;
}

// Only the columns the kind copies count: the audit stamps put on the row,
// and what other screens keep in the history, are no change.
bool HistoricoDifereTrabalhador(const TnDescricaoHistorico& d, const TnClientDataSet& ultimo,
                                const TnValorDadoHistorico& dado) {
  static const char* const kIgnoradas[] = {"CODIGOEMPRESA",        "CODIGOFUNCCONTR", "DATAINICIAL", "DATATRANSF",
                                           "TIPOALTERACAOESOCIAL", "DATAHORACADAST",  "INDICATADM",  "TIPOADM"};
  for (const auto& c : d.colunas) {
    const TnField* h = ultimo.FindField(c.coluna);
    auto ignorada = [&](const char* i) { return IguaisSemCaixa(c.coluna, i); };
    if (c.fixo || !h || std::any_of(std::begin(kIgnoradas), std::end(kIgnoradas), ignorada)) continue;
    const auto valor = dado(c.campo ? c.campo : c.coluna);
    if (!valor) continue;
    const auto& [salvo, tipo] = *valor;
    if (salvo.EhNulo()) continue;
    if (h->EhNulo() &&
        (EhTextoHistoricoTrabalhador(tipo) ? salvo.ComoString().empty() : InteiroOuZeroTrabalhador(salvo) == 0))
      continue;
    try {
      if (!(salvo.Converter(h->Tipo()) == h->Valor())) return true;
    } catch (const std::exception&) {
      return true;
    }
  }
  return false;
}

std::int64_t NumeroFichaRegistroTrabalhador(TnDMConexao& conexao, int empresa, std::int64_t estab,
                                            std::string_view tipoContr, std::int64_t digitada, bool informatizado) {
  if (!informatizado) return digitada;
  if (payroll::EhTipoSemFichaRegistro(tipoContr)) return 0;
  auto maior = conexao.Abrir(kSQLMaiorFicha, TnParametros{{"CODIGOEMPRESA", empresa}, {"CODIGOESTAB", estab}});
  if (maior->IsEmpty()) return digitada;
  const std::int64_t ultima = InteiroOuZeroTrabalhador(maior->FieldByName("FICHAREG").Valor());
  return ultima >= digitada ? ultima + 1 : digitada;
}

std::int64_t ProximoCodigoDependenteTrabalhador(TnDMConexao& conexao, int empresa, int contrato) {
  return PegarProximoCodigo(conexao, "DEPENDENTE", "CODIGODEPEND", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                            TnParametros{{"E", empresa}, {"C", contrato}}, 1, 9999);
}

std::int64_t InserirGenitorTrabalhador(TnDMConexao& conexao, int empresa, int contrato, const std::string& nome,
                                       int sexo) {
  if (nome.empty()) return 0;
  const std::int64_t codigo = ProximoCodigoDependenteTrabalhador(conexao, empresa, contrato);
  using T = TnTipoCampo;
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
  p.Adicionar("CODIGOFUNCCONTR", contrato);
  p.Adicionar("CODIGODEPEND", static_cast<std::int16_t>(codigo));
  p.Adicionar("NOMEDEPEND", nome);
  p.Adicionar("DATANASC", *TnData::LerBR("01/01/1900"));
  p.Adicionar("PARENTESCO", "03");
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
    p.Nulo(c, t);
  AuditoriaHistoricoTrabalhador(p);
  conexao.Executar(kSQLDependenteIns01Trabalhador, p);
  return codigo;
}

std::int64_t InteiroOuZeroTrabalhador(const TnValor& v) {
  try {
    return v.EhNulo() ? 0 : v.ComoInt64();
  } catch (const std::exception&) {
    return 0;
  }
}

void AuditoriaHistoricoTrabalhador(TnParametros& p) {
  p.Adicionar("ORIGEMDADO", static_cast<std::int16_t>(2));
  p.Adicionar("CODIGOUSUARIO", static_cast<std::int16_t>(PegarCodigoUsuario()));
  p.Adicionar("DATAHORALCTO", TnDataHora::Agora());
}

// Only what the writer binds is set: the columns the writer does not carry
// keep what another screen put there.
std::string MontarUpdateHistoricoTrabalhador(TTabela tipo, std::string_view colunaLinha, const TnParametros& p) {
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

void TnControleFuncLocalCtb::GarantirLocalNenhum(TnDMConexao& conexao, int empresa) {
  if (PegarQtdRegistro(conexao, "LOCALCONTABIL", "CODIGOLOCALCTB", "CODIGOEMPRESA = :E AND CODIGOLOCALCTB = 0",
                       TnParametros{{"E", empresa}}) == 0)
    conexao.Executar(kSQLLocalContabilNenhum,
                     TnParametros{{"CODIGOEMPRESA", empresa}, {"DESCR", kNomeLocalContabilNenhum}});
}

void TnControleFuncLocalCtb::GerarNovoHistorico(TnDMConexao& conexao, int empresa, int contrato,
                                                const TnParametros& valores, TnData data) {
  Gravar(conexao, empresa, contrato, valores, data, false);
}

void TnControleFuncLocalCtb::AtualizarHistorico(TnDMConexao& conexao, int empresa, int contrato,
                                                const TnParametros& valores, TnData data) {
  Gravar(conexao, empresa, contrato, valores, data, true);
}

void TnControleFuncLocalCtb::Gravar(TnDMConexao& conexao, int empresa, int contrato, const TnParametros& valores,
                                    TnData data, bool atualizar) {
  GarantirLocalNenhum(conexao, empresa);
  const auto& d = DescricaoHistoricoTrabalhador(TTabela::ttFUNCLOCALCTB);
  TnParametros p;
  p.Adicionar("CODIGOEMPRESA", static_cast<std::int16_t>(empresa));
  p.Adicionar("CODIGOFUNCCONTR", contrato);
  p.Adicionar(d.colunaLinha, data);
  for (const TnParametro& par : valores.Nomeados()) {
    if (par.tipo)
      p.Tipado(par.nome, par.valor, *par.tipo);
    else
      p.Adicionar(par.nome, par.valor);
  }
  AuditoriaHistoricoTrabalhador(p);
  conexao.Executar(atualizar ? MontarUpdateHistoricoTrabalhador(TTabela::ttFUNCLOCALCTB, d.colunaLinha, p)
                             : std::string(d.insercao),
                   p);
}

std::vector<TnSQLDaUnidade> SQLsHistoricoTrabalhador() {
  std::vector<TnSQLDaUnidade> r;
  for (const auto& [nome, texto] : TextosInsercaoHistorico()) r.push_back({nome.c_str(), texto.c_str()});
  r.push_back({kSQLLocalContabilNenhum, kTextoLocalContabilNenhum});
  r.push_back({kSQLMaiorFicha, kTextoMaiorFicha});
  r.push_back({kSQLHorariosEscalaTrabalhador, kTextoHorariosEscala});
  return r;
}

}  // namespace corvane
