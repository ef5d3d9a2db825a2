#include "nRuvDMCadBase_U.h"

#include <cctype>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

bool Vazio(const TnField& f) {
  if (f.EhNulo()) return true;
  const TnTipoCampo t = f.Tipo().tipo;
  return (t == TnTipoCampo::String || t == TnTipoCampo::FixedChar) && ApararEspacos(f.ComoString()).empty();
}

bool EhCampoCodigo(const TnField& f) {
  const TnTipoCampo t = f.Tipo().tipo;
  const bool inteiro = t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt;
  return inteiro && f.Nome().size() > 6 && IguaisSemCaixa(std::string_view(f.Nome()).substr(0, 6), "CODIGO");
}

// Table and key names come from the module's code; still, nothing but a
// plain name goes into the statement.
bool NomeSimples(std::string_view nome) {
  if (nome.empty()) return false;
  for (char c : nome)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

}  // namespace

// A module whose selection does not name the company still writes the
// active one; a value the module or the selection put there stays.
void TnRuvDMCadBase::nClientDataSetAfterInsert() {
  TnDMClientDataSeteSocial::nClientDataSetAfterInsert();
  TnField* empresa = nClientDataSet().FindField("CODIGOEMPRESA");
  if (!empresa || empresa->Calculado() || !empresa->EhNulo()) return;
  const std::string ativa = ValorSelecao("CodigoEmpresa");
  if (ativa.empty()) return;
  const bool tinha = nClientDataSet().HouveAlteracoes();
  empresa->DefinirValor(ativa);
  nClientDataSet().SetTemAlteracao(tinha);
}

void TnRuvDMCadBase::ValidarDado() {
  TnDMClientDataSeteSocial::ValidarDado();
  ChecarChavePreenchida();
  ChecarChaveUnica();
}

void TnRuvDMCadBase::ChecarChavePreenchida() {
  for (const std::string& nome : SepararLista(ChavePrimaria())) {
    const TnField* f = nClientDataSet().FindField(nome);
    if (!f || f->Calculado()) continue;
    if (Vazio(*f)) throw EnField(f->Nome(), "O campo " + f->Rotulo() + " deve ser informado!");
    if (EhCampoCodigo(*f) && f->Valor().ComoInt64() < 1) throw EnField(f->Nome(), f->Rotulo() + " inválido!");
  }
}

bool TnRuvDMCadBase::ChaveMudou() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert) return true;
  if (ds.State() != TnDataSetState::dsEdit) return false;
  for (const std::string& nome : SepararLista(ChavePrimaria()))
    if (const TnField* f = ds.FindField(nome); f && !(f->Valor() == f->OldValue())) return true;
  return false;
}

bool TnRuvDMCadBase::ChaveRepetidaNoDataSet() {
  TnClientDataSet& ds = nClientDataSet();
  std::string campos;
  TnValores valores;
  for (const std::string& nome : SepararLista(ChavePrimaria())) {
    const TnField* f = ds.FindField(nome);
    if (!f) return false;
    campos += (campos.empty() ? "" : ";") + f->Nome();
    valores.push_back(f->Valor());
  }
  return !campos.empty() && !ds.Lookup(campos, valores, campos).empty();
}

// A pending deletion or key change frees its old key when the save applies
// it, before this row's insertion.
bool TnRuvDMCadBase::ChaveExcluidaPendente() const {
  TnClientDataSet& ds = const_cast<TnClientDataSet&>(nClientDataSet());
  const auto chave = SepararLista(ChavePrimaria());
  TnDelta delta(ds);
  for (delta.First(); !delta.Eof(); delta.Next()) {
    if (delta.UpdateKind() == TnUpdateKind::ukInsert) continue;
    bool igual = true;
    for (const std::string& nome : chave) {
      const int i = delta.IndiceCampo(nome);
      igual = igual && i >= 0 && delta.OldValue(i) == ds.FieldByName(nome).Valor();
    }
    if (igual) return true;
  }
  return false;
}

bool TnRuvDMCadBase::ChaveGravadaNaTabela() const {
  const std::string tabela = TabelaPrincipal();
  if (!NomeSimples(tabela) || !TemContexto() || !Contexto().TemConexao()) return false;
  std::string condicao;
  TnParametros parametros;
  for (const std::string& nome : SepararLista(ChavePrimaria())) {
    const TnField* f = nClientDataSet().FindField(nome);
    if (!f || !NomeSimples(nome)) return false;
    condicao += (condicao.empty() ? "" : " AND ") + nome + " = :" + nome;
    parametros.Adicionar(nome, f->Valor());
  }
  if (condicao.empty()) return false;
  return !Contexto().Conexao().Abrir("SELECT 1 FROM " + tabela + " WHERE " + condicao, parametros, 1)->IsEmpty();
}

void TnRuvDMCadBase::ChecarChaveUnica() {
  if (!ChaveMudou()) return;
  if (ChaveRepetidaNoDataSet() || (!ChaveExcluidaPendente() && ChaveGravadaNaTabela())) {
    const auto chave = SepararLista(ChavePrimaria());
    throw EnField(chave.back(), "Já existe um registro cadastrado com esta chave!");
  }
}

}  // namespace corvane
