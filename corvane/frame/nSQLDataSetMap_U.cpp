#include "nSQLDataSetMap_U.h"

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// The host option as a global parameter: "1", "S" or "True" turn it on.
bool OpcaoLigada(std::string_view nome) {
  const std::string v = EmMaiusculas(ApararEspacos(PegarValorExternalVar(nome)));
  return v == "1" || v == "S" || v == "TRUE";
}

std::string MensagemParametrosNulos(const std::vector<std::string>& nomes) {
  std::string lista;
  for (const std::string& n : nomes) lista += "\r" + n;
  std::string msg = kMsgParametrosNulos;
  return msg.replace(msg.find("%s"), 2, lista);
}

}  // namespace

// ---- TnComandoSQL

TnComandoSQL::TnComandoSQL(TnDMConexao& conexao, std::string texto) : conexao_(conexao), texto_(std::move(texto)) {
  const std::vector<std::string> nomes = AnalisarParametros(texto_).nomes;
  params_.reserve(nomes.size());
  for (const std::string& n : nomes) params_.emplace_back(n);
}

TnParamSQL* TnComandoSQL::FindParam(std::string_view nome) {
  for (TnParamSQL& p : params_)
    if (IguaisSemCaixa(p.Nome(), nome)) return &p;
  return nullptr;
}

TnParamSQL& TnComandoSQL::ParamByName(std::string_view nome) {
  if (TnParamSQL* p = FindParam(nome)) return *p;
  throw EnSQLDataSetMap("Parâmetro :" + std::string(nome) + " não encontrado no comando");
}

std::int64_t TnComandoSQL::Executar() {
  TnParametros p;
  for (const TnParamSQL& param : params_) {
    if (param.Tipo())
      p.Tipado(param.Nome(), param.Valor(), *param.Tipo());
    else
      p.Adicionar(param.Nome(), param.Valor());
  }
  linhas_ = conexao_.Executar(texto_, p);
  return linhas_;
}

// ---- TnRefParam

TnParamSQL& TnRefParam::Param() const {
  if (!param_) throw std::logic_error("O parâmetro " + nome_ + " não existe no comando");
  return *param_;
}

// ---- TnSQLDataSetMapBase

TnSQLDataSetMapBase::TnSQLDataSetMapBase(TnDMConexao& conexao) : conexao_(conexao) {}
TnSQLDataSetMapBase::TnSQLDataSetMapBase() : TnSQLDataSetMapBase(TnContextoHost::Atual().Conexao()) {}
TnSQLDataSetMapBase::~TnSQLDataSetMapBase() = default;

// The texts are the derived class's: they are asked for on first use, once
// the object is whole.
void TnSQLDataSetMapBase::Preparar() {
  const bool postgre = conexao_.PegarTipoCon() == kTipoConPostgreSQL;
  FSQLDataSet = std::make_unique<TnComandoSQL>(conexao_, postgre ? GetSQLPostgre() : GetSQLMerge());
  MapearParametros(*FSQLDataSet);
  campoAutoNumeracao_ = ConfigurarCampoAutoNumeracao();
}

TnComandoSQL& TnSQLDataSetMapBase::SQLDataSet() {
  if (!FSQLDataSet) Preparar();
  return *FSQLDataSet;
}

void TnSQLDataSetMapBase::Editar(std::int64_t codigo) {
  SQLDataSet();
  if (!campoAutoNumeracao_) throw EnSQLDataSetMap(kMsgSemAutoNumeracao);
  FCodigoEditando = codigo;
  FEditando = true;
}

void TnSQLDataSetMapBase::Nulo(TnParamSQL& param, TnTipoCampo tipo) {
  param.DefinirTipo(tipo);
  param.Limpar();
}

// The installation's setting (TAVIREL_NOVA_IMPORTACAO_XML), or the global the selection publishes.
bool GetNovaImportacaoXML() {
  return ChaveLigadaNoAmbiente("TAVIREL_NOVA_IMPORTACAO_XML") || OpcaoLigada("NovaImportacaoXML");
}

std::string TnSQLDataSetMapBase::PegarNomeTabela() {
  return GetNovaImportacaoXML() ? "IMPXMLCENTRALDOWNLOAD" : "DOWNLOADXMLESOCIAL";
}

void TnSQLDataSetMapBase::VerificarParametrosNulos(std::initializer_list<TnRefParam> params) {
  std::vector<std::string> nulos;
  for (const TnRefParam& p : params)
    if (p.EhNulo()) nulos.push_back(p.Nome());
  if (!nulos.empty()) throw EnSQLDataSetMap(MensagemParametrosNulos(nulos));
}

void TnSQLDataSetMapBase::VerificarParametrosNulos(const std::vector<const TnParamSQL*>& params) {
  std::vector<std::string> nulos;
  for (const TnParamSQL* p : params)
    if (p && p->EhNulo()) nulos.push_back(p->Nome());
  if (!nulos.empty()) throw EnSQLDataSetMap(MensagemParametrosNulos(nulos));
}

std::int64_t TnSQLDataSetMapBase::PegarCodigoReservado() {
  return FProximoCodigo.PodeAvancar() ? FProximoCodigo.Pop() : 0;
}

void TnSQLDataSetMapBase::AtribuirChave() {
  if (!campoAutoNumeracao_) return;
  if (FEditando)
    campoAutoNumeracao_->DefinirValor(FCodigoEditando);
  else if (campoAutoNumeracao_->EhNulo() && FProximoCodigo.PodeAvancar())
    campoAutoNumeracao_->DefinirValor(PegarCodigoReservado());
}

std::int64_t TnSQLDataSetMapBase::ExecutarLinha(const std::function<bool()>& preencherEValidar) {
  TnComandoSQL& comando = SQLDataSet();
  AtribuirChave();
  const std::int64_t linhas = preencherEValidar() ? comando.Executar() : -1;
  if (linhas >= 0) {
    FEditando = false;
    FCodigoEditando = -1;
    if (campoAutoNumeracao_) campoAutoNumeracao_->Limpar();
  }
  return linhas;
}

}  // namespace corvane
