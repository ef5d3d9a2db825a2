#include "nConsultaPortaleSocial_U.h"

#include <algorithm>
#include <cctype>

#include "nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nRegistroDeclaracoes_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTextoColuna_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The columns of the kinds' fields and their sizes; the table is declared from them.
struct TnColunaConsulta {
  const char* nome;
  int tamanho;
};
constexpr TnColunaConsulta kColunas[] = {
    {"RAZAOSOCIAL", 115},    {"INSCRICAO", 18},      {"NOMEESTABELECIMENTO", 115}, {"CODIGO", 30},
    {"DESCRICAO", 100},      {"FPAS", 10},           {"CODIGOTERCEIRO", 10},       {"CBO", 10},
    {"HORAENTRADA", 10},     {"HORASAIDA", 10},      {"DURACAOJORNADA", 10},       {"INICIOVALIDADE", 10},
    {"FIMVALIDADE", 10},     {"CPF", 14},            {"NOME", 200},                {"MATRICULA", 30},
    {"DATAADM", 10},         {"DATAOPCAOFGTS", 10},  {"DATAALTERACAO", 10},        {"DATANASCIMENTO", 10},
    {"MOTIVOAFASTAMENTO", 200}, {"DATAAFAST", 10},   {"FIMAFASTAMENTO", 10},       {"DATAEVENTO", 10},
};
constexpr int kTamanhoRecibo = 23;
constexpr int kTamanhoComplemento = 20;

std::string MontarDeclaracao() {
  std::string d =
      "# What the government portal showed of a company's events, by reference kind\n"
      "# (ADMISSAO, AFASTAMENTO, ...): the receipt, the kind's fields as text and the\n"
      "# complement marker (Original, Retificado).\n"
      "TABLE ESOCIALCONSULTARECIBO \"Consulta de Recibos do Portal eSocial\"\n"
      "  CODIGOEMPRESA  SMALLINT     NOT NULL  \"Empresa\"\n"
      "  REFERENCIA     VARCHAR(30)  NOT NULL  \"Referente\"\n"
      "  SEQ            INTEGER      NOT NULL  \"Seq\"\n"
      "  RECIBO         VARCHAR(23)  NOT NULL  \"Recibo\"\n";
  for (const TnColunaConsulta& c : kColunas)
    d += "  " + std::string(c.nome) + "  VARCHAR(" + std::to_string(c.tamanho) + ")\n";
  d += "  COMPLEMENTO    VARCHAR(20)            \"Complemento\"\n"
       "  KEY CODIGOEMPRESA, REFERENCIA, SEQ\n";
  return d;
}
const std::string kDeclaracaoConsultaPortaleSocial = MontarDeclaracao();
const TnRegistroDeclaracoes kRegistroConsultaPortaleSocial("platform/bookkeeping", "platform/bookkeeping/nConsultaPortaleSocial_U.cpp",
                                      kDeclaracaoConsultaPortaleSocial);

int TamanhoColuna(std::string_view coluna) {
  for (const TnColunaConsulta& c : kColunas)
    if (coluna == c.nome) return c.tamanho;
  return 0;
}

using P = TnPosicaoPortal;
constexpr auto D = TnTipoValorPortal::Data;
constexpr auto C = TnTipoValorPortal::CPF;

const std::vector<TnLeiauteConsultaPortal> kLeiautes = {
    {"EMPREGADOR", "TEmpregadoreSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"RAZAOSOCIAL"}, P{"INICIOVALIDADE"}, P{"FIMVALIDADE"}, P{"DATAEVENTO", D}}, 2, 3},
    {"ESTABELECIMENTOOBRA", "TEstabelecimentoObraeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"INSCRICAO"}, P{"NOMEESTABELECIMENTO"}, P{"INICIOVALIDADE"}, P{"FIMVALIDADE"},
      P{"DATAEVENTO", D}},
     2, 4},
    {"RUBRICA", "TRubricaeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"CODIGO"}, P{"DESCRICAO"}, P{"INICIOVALIDADE"}, P{"FIMVALIDADE"},
      P{"DATAEVENTO", D}},
     2, 4},
    {"LOTACAO", "TLotacaoeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"CODIGO"}, P{"FPAS"}, P{"CODIGOTERCEIRO"}, P{"INICIOVALIDADE"}, P{"FIMVALIDADE"},
      P{"DATAEVENTO", D}},
     2, 4},
    {"CARGO", "TCargoeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"CODIGO"}, P{"DESCRICAO"}, P{"INICIOVALIDADE"}, P{"CBO"}, P{"DATAEVENTO", D}}, 2,
     4},
    {"FUNCAO", "TFuncaoeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"CODIGO"}, P{"DESCRICAO"}, P{"INICIOVALIDADE"}, P{"CBO"}, P{"DATAEVENTO", D}}, 2,
     4},
    {"HORARIO", "THorarioeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"CODIGO"}, P{"HORAENTRADA"}, P{"HORASAIDA"}, P{"DURACAOJORNADA"},
      P{"INICIOVALIDADE"}, P{"FIMVALIDADE"}, P{"DATAEVENTO", D}},
     2, 4},
    {"TRABALHADOR", "TTrabalhadoreSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"CPF", C}, P{"NOME"}, P{"DATAADM", D}, P{"MATRICULA"}, P{"DATAEVENTO", D}}, 2, 4},
    {"ALTERACAOCONTRATUAL", "TAlteracaoContratualeSocial",
     {P{""}, P{"RECIBO"}, P{"CPF", C}, P{"NOME"}, P{"DATAALTERACAO", D}, P{"DATAADM", D}, P{"DATAEVENTO", D}}, 1, 3},
    {"AFASTAMENTO", "TAfastamentoeSocial",
     {P{""}, P{""}, P{"RECIBO"}, P{"MOTIVOAFASTAMENTO"}, P{"DATAAFAST", D}, P{"FIMAFASTAMENTO", D}, P{"NOME"},
      P{"DATAEVENTO", D}},
     2, 6},
    {"ADMISSAO", "TAdmissaoeSocial",
     {P{""}, P{"RECIBO"}, P{"CPF", C}, P{"NOME"}, P{"DATAOPCAOFGTS", D}, P{"DATAADM", D}, P{"DATAEVENTO", D}}, 1, 3},
    {"ALTERACAOCADASTRAL", "TAlteracaoCadastraleSocial",
     {P{""}, P{"RECIBO"}, P{"CPF", C}, P{"NOME"}, P{"DATAALTERACAO", D}, P{"DATANASCIMENTO", D}, P{"DATAEVENTO", D}},
     1, 3},
};

std::string Aparado(std::string_view texto) {
  const auto ini = texto.find_first_not_of(" \t\r\n");
  if (ini == std::string_view::npos) return {};
  const auto fim = texto.find_last_not_of(" \t\r\n");
  return std::string(texto.substr(ini, fim - ini + 1));
}

bool EhAusente(const std::string& texto) { return texto.empty() || texto == "NULL"; }

// dd/mm/yyyy of a real day.
bool EhDataBR(const std::string& texto) {
  if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') return false;
  for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(texto[i]))) return false;
  return TnData::LerBR(texto).has_value();
}

// The CPF's digits, when the text is a CPF (digits with the mask's dots and dash).
bool EhCPFValido(const std::string& texto) {
  for (char c : texto)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  return ValidarCPF(texto);
}

std::string ValorChecado(const TnPosicaoPortal& posicao, const std::string& bruto, std::string_view referencia) {
  const std::string texto = Aparado(bruto);
  const std::string coluna = posicao.coluna;
  if (coluna == "RECIBO") {
    if (!EhReciboESocial(texto))
      throw EConsultaPortal("Recibo inválido em " + std::string(referencia) + ": \"" +
                            CortarCaracteresUTF8(texto, kTamanhoRecibo + 2) + "\"");
    return texto;
  }
  if (EhAusente(texto)) return {};
  switch (posicao.tipo) {
    case TnTipoValorPortal::Data:
      if (!EhDataBR(texto))
        throw EConsultaPortal("Data inválida em " + std::string(referencia) + " (" + coluna + "): \"" +
                              CortarCaracteresUTF8(texto, 12) + "\"");
      return texto;
    case TnTipoValorPortal::CPF:
      if (!EhCPFValido(texto))
        throw EConsultaPortal("CPF inválido em " + std::string(referencia) + ": " + MascararCPF(texto));
      return FormatarInscrFederal(tifCPF, texto);
    case TnTipoValorPortal::Texto:
      break;
  }
  return CortarCaracteresUTF8(texto, static_cast<std::size_t>(TamanhoColuna(coluna)));
}

}  // namespace

const std::vector<TnLeiauteConsultaPortal>& LeiautesConsultaPortal() { return kLeiautes; }

const TnLeiauteConsultaPortal* LeiauteConsultaPortal(std::string_view referencia) {
  for (const TnLeiauteConsultaPortal& l : kLeiautes)
    if (referencia == l.referencia) return &l;
  return nullptr;
}

bool EhReciboESocial(std::string_view texto) {
  if (texto.size() != 23 || texto[0] != '1' || texto[1] != '.' || texto[3] != '.') return false;
  if (!std::isdigit(static_cast<unsigned char>(texto[2]))) return false;
  return std::all_of(texto.begin() + 4, texto.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TnConsultaPortaleSocial::TnConsultaPortaleSocial(const TnLeiauteConsultaPortal& leiaute, int codigoEmpresa)
    : leiaute_(&leiaute), empresa_(codigoEmpresa) {}

void TnConsultaPortaleSocial::AdicionarLinha(const std::vector<std::string>& valores) {
  const int n = leiaute_->TamanhoLinha();
  const int recebidos = static_cast<int>(valores.size());
  if (recebidos != n && recebidos != n + 1)
    throw EConsultaPortal("Linha de " + std::string(leiaute_->referencia) + " com " + std::to_string(recebidos) +
                          " campos; esperados " + std::to_string(n) + " ou " + std::to_string(n + 1));
  TnLinha linha;
  for (int i = 0; i < n; ++i) {
    const TnPosicaoPortal& posicao = leiaute_->posicoes[static_cast<std::size_t>(i)];
    if (*posicao.coluna == '\0') continue;
    linha.push_back({posicao.coluna, ValorChecado(posicao, valores[static_cast<std::size_t>(i)], leiaute_->referencia)});
  }
  if (recebidos == n + 1) {
    const std::string complemento = Aparado(valores.back());
    if (!complemento.empty() && complemento != "Original" && complemento != "Retificado")
      throw EConsultaPortal("Complemento inválido em " + std::string(leiaute_->referencia) + ": \"" +
                            CortarCaracteresUTF8(complemento, kTamanhoComplemento) + "\"");
    linha.push_back({"COMPLEMENTO", complemento});
  }
  linhas_.push_back(std::move(linha));
}

int TnConsultaPortaleSocial::Gravar() {
  if (linhas_.empty()) return 0;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  int gravadas = 0;
  EmTransacao(conexao, [&] { gravadas = GravarEm(conexao); });
  linhas_.clear();
  return gravadas;
}

int TnConsultaPortaleSocial::GravarEm(TnDMConexao& conexao) {
  const std::string referencia = leiaute_->referencia;
  const TnValor maior =
      conexao
          .Abrir("SELECT MAX(SEQ) AS SEQ FROM ESOCIALCONSULTARECIBO WHERE CODIGOEMPRESA = :E AND REFERENCIA = :R",
                 {{"E", empresa_}, {"R", referencia}})
          ->FieldByName("SEQ")
          .Valor();
  int seq = maior.EhNulo() ? 0 : maior.ComoInteger();
  int gravadas = 0;
  for (const TnLinha& linha : linhas_) {
    const auto recibo = std::find_if(linha.begin(), linha.end(), [](const auto& v) { return v.coluna == "RECIBO"; });
    const bool existe = !conexao
                             .Abrir("SELECT 1 FROM ESOCIALCONSULTARECIBO WHERE CODIGOEMPRESA = :E AND REFERENCIA = :R "
                                    "AND RECIBO = :RC",
                                    {{"E", empresa_}, {"R", referencia}, {"RC", recibo->texto}}, 1)
                             ->IsEmpty();
    if (existe) continue;
    std::string colunas = "CODIGOEMPRESA, REFERENCIA, SEQ";
    std::string valores = ":CODIGOEMPRESA, :REFERENCIA, :SEQ";
    TnParametros p{{"CODIGOEMPRESA", empresa_}, {"REFERENCIA", referencia}, {"SEQ", ++seq}};
    for (const TnValorColuna& v : linha) {
      colunas += ", " + v.coluna;
      valores += ", :" + v.coluna;
      if (v.texto.empty())
        p.Nulo(v.coluna, {TnTipoCampo::String});
      else
        p.Adicionar(v.coluna, v.texto);
    }
    conexao.Executar("INSERT INTO ESOCIALCONSULTARECIBO (" + colunas + ") VALUES (" + valores + ")", p);
    ++gravadas;
  }
  return gravadas;
}

#define FW_CONSULTA_PORTAL(Classe, referencia) \
  Classe::Classe(int codigoEmpresa) : TnConsultaPortaleSocial(*LeiauteConsultaPortal(referencia), codigoEmpresa) {}
FW_CONSULTA_PORTAL(TEmpregadoreSocial, "EMPREGADOR")
FW_CONSULTA_PORTAL(TEstabelecimentoObraeSocial, "ESTABELECIMENTOOBRA")
FW_CONSULTA_PORTAL(TRubricaeSocial, "RUBRICA")
FW_CONSULTA_PORTAL(TLotacaoeSocial, "LOTACAO")
FW_CONSULTA_PORTAL(TCargoeSocial, "CARGO")
FW_CONSULTA_PORTAL(TFuncaoeSocial, "FUNCAO")
FW_CONSULTA_PORTAL(THorarioeSocial, "HORARIO")
FW_CONSULTA_PORTAL(TTrabalhadoreSocial, "TRABALHADOR")
FW_CONSULTA_PORTAL(TAlteracaoContratualeSocial, "ALTERACAOCONTRATUAL")
FW_CONSULTA_PORTAL(TAfastamentoeSocial, "AFASTAMENTO")
FW_CONSULTA_PORTAL(TAdmissaoeSocial, "ADMISSAO")
FW_CONSULTA_PORTAL(TAlteracaoCadastraleSocial, "ALTERACAOCADASTRAL")
#undef FW_CONSULTA_PORTAL

std::unique_ptr<IConsultaPortaleSocial> CriarConsultaPortaleSocial(std::string_view referencia, int codigoEmpresa) {
  const TnLeiauteConsultaPortal* leiaute = LeiauteConsultaPortal(referencia);
  if (!leiaute) return nullptr;
  return std::make_unique<TnConsultaPortaleSocial>(*leiaute, codigoEmpresa);
}

}  // namespace bookkeeping
