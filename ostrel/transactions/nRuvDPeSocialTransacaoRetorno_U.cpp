#include "nRuvDPeSocialTransacaoRetorno_U.h"

#include <charconv>
#include <string>

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace report;

namespace {

constexpr const char* kCaption = "Transações Retorno - eSocial";
constexpr const char* kParamEmpresaRetorno = "pCodigoEmpresa";
constexpr const char* kParamTransacao = "pCODIGOESOCIALTRANSACAO";

constexpr fw::TnFatosClasse kFatosProcesso{.categoria = menu::kCadastros, .caption = kCaption, .ordem = 131};

constexpr const char* kSqlRetornos =
    "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, SEQ, TIPO, DESCRICAO, LOCALIZACAO, "
    "NOMEFORMULARIO, NOMECAMPOFOCO, MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO "
    "WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :PCODIGOESOCIALTRANSACAO ORDER BY SEQ";

struct TnColunaRetorno {
  const char* nome;
  fw::TnDefTipo tipo;
  const char* legenda;
  bool visivel = true;
};
const TnColunaRetorno kColunasRetornoPainel[] = {
    {"CODIGOEMPRESA", {fw::TnTipoCampo::SmallInt}, "Empresa", false},
    {"CODIGOESOCIALTRANSACAO", {fw::TnTipoCampo::LargeInt}, "Transação", false},
    {"CODIGOOCORRENCIA", {fw::TnTipoCampo::String, 15}, "Código Ocorrência"},
    {"SEQ", {fw::TnTipoCampo::Integer}, "Seq"},
    {"TIPO", {fw::TnTipoCampo::Integer}, " Tipo"},
    {"DESCRICAO", {fw::TnTipoCampo::String, 1000}, "Descrição"},
    {"LOCALIZACAO", {fw::TnTipoCampo::String, 250}, "Localização"},
    {"NOMEFORMULARIO", {fw::TnTipoCampo::String, 100}, "Formulário", false},
    {"NOMECAMPOFOCO", {fw::TnTipoCampo::String, 100}, "Campo", false},
    {"MENSAGEMUSUARIO", {fw::TnTipoCampo::String, 1000}, "Mensagem ao Usuário"},
};

const fw::TnNomesValores& ValoresTipo() {
  static const fw::TnNomesValores valores = fw::TnNomesValores::Ler("Nenhum=0;Erro=1;Advertência=2");
  return valores;
}

// The transaction as typed: 0 when it is not a whole number.
std::int64_t TransacaoDigitada(const std::string& texto) {
  const std::string_view t = fw::ApararEspacos(texto);
  std::int64_t v = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  return erro == std::errc() && fim == t.data() + t.size() ? v : 0;
}

}  // namespace

void TnRuvDPeSocialTransacaoRetorno::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  report::TnpqPowerParam& p = Params();
  p.AddItemEntrada(kParamEmpresaRetorno, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItem(kParamTransacao, "Transação", {fw::TnTipoCampo::String, 20}).SetRequired(true);
}

void TnRuvDPeSocialTransacaoRetorno::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  fw::TnClientDataSet& g = AddTab(kGradeRetornos, kCaption);
  for (const TnColunaRetorno& c : kColunasRetornoPainel) {
    fw::TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  g.FieldByName("TIPO").OnGetText += [](const fw::TnField& f, std::string& texto, bool) {
    if (f.EhNulo()) return;
    if (auto legenda = ValoresTipo().LegendaDoValor(f.ComoString())) texto = *legenda;
  };
  g.CreateDataSet();
  fw::TnColunaBadge tipos{.campo = "TIPO", .cores = {{"1", 0x0000FF}, {"2", 0x00A5FF}}};
  for (const fw::TnNomeValor& nv : ValoresTipo().Itens()) tipos.textos[nv.valor] = nv.legenda;
  cartoes_.AdicionarColunaBadge(std::move(tipos));
}

void TnRuvDPeSocialTransacaoRetorno::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  SomenteLeituraExceto(kGradeRetornos, {});
  for (const TnColunaRetorno& c : kColunasRetornoPainel) DefinirVisivel(kGradeRetornos, c.nome, c.visivel);
}

void TnRuvDPeSocialTransacaoRetorno::DepoisConfigurar() {
  SetMsgTreeExibir(true);
  TnDMPowerParamcxGrid::DepoisConfigurar();
}

void TnRuvDPeSocialTransacaoRetorno::Executar() {
  TnDMPowerParamcxGrid::Executar();
  const report::TnpqParamItem& empresa = Param(kParamEmpresaRetorno);
  const report::TnpqParamItem& transacao = Param(kParamTransacao);
  CarregarRetornos(empresa.EhNulo() ? 0 : empresa.AsInteger(),
                   transacao.EhNulo() ? 0 : TransacaoDigitada(transacao.AsString()));
}

void TnRuvDPeSocialTransacaoRetorno::CarregarRetornos(int empresa, std::int64_t transacao) {
  fw::TnClientDataSet& g = Retornos();
  // Read-only again whatever the reading met.
  struct TnSomenteLeitura {
    fw::TnClientDataSet& g;
    ~TnSomenteLeitura() { g.ReadOnly = true; }
  } fim{g};
  g.ReadOnly = false;
  g.EsvaziarLinhas();
  auto linhas = Contexto().Conexao().Abrir(kSqlRetornos, {{"PCODIGOEMPRESA", empresa}, {"PCODIGOESOCIALTRANSACAO", transacao}});
  const TMapeSocialTransacaoRetorno& m = fw::MapaDoDataSet<TMapeSocialTransacaoRetorno>(*linhas);
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    g.Append();
    for (const auto& campo : TMapeSocialTransacaoRetorno::Campos())
      g.FieldByName(campo.nome).DefinirValor((m.*campo.membro)->Valor());
    g.Post();
  }
  g.MergeChangeLog();
  g.First();
}

}  // namespace ostrel

namespace nRuvDPeSocialTransacaoRetorno_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPeSocialTransacaoRetorno>(ostrel::kFatosProcesso));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPeSocialTransacaoRetorno_U
