#include "nProvider_U.h"

#include <algorithm>
#include <cctype>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr std::string_view kSender = "TnDataSetProvider";
constexpr const char* kPontoLinha = "tavirel_linha";

// Table and column names come from modules and the dictionary, never from
// people; still, only plain identifiers reach the statement text.
const std::string& Identificador(const std::string& nome) {
  if (nome.empty() || !std::all_of(nome.begin(), nome.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
      }))
    throw EDatabaseError("Nome inválido para gravar: \"" + nome + "\"");
  return nome;
}


TnDMConexao& ConexaoDe(TnDMConexao* conexao) { return conexao ? *conexao : TnContextoHost::Atual().Conexao(); }

}  // namespace

// The dictionary is read once per table name: the snapshot stays valid
// while held, whatever libraries load meanwhile.
const TnTabelaDef* TnDataSetProvider::TabelaDeclarada() const {
  if (!dicionario_ || !IguaisSemCaixa(tabelaDicionario_, TableName)) {
    dicionario_ = TnDicionario::Instancia();
    tabelaDicionario_ = TableName;
  }
  return dicionario_->Tabela(TableName);
}

std::vector<int> TnDataSetProvider::CamposChave(const TnClientDataSet& ds) const {
  std::vector<int> campos;
  for (const std::string& nome : SepararLista(ChavePrimaria)) campos.push_back(ds.FieldByName(nome).Indice());
  if (campos.empty())
    for (int i = 0; i < ds.FieldCount(); ++i)
      if (ds.Fields(i).ProviderFlags.inKey) campos.push_back(i);
  if (campos.empty())
    if (const TnTabelaDef* t = TabelaDeclarada())
      for (const std::string& c : t->chave)
        if (const TnField* f = ds.FindField(c)) campos.push_back(f->Indice());
  if (campos.empty()) throw EDatabaseError("A tabela " + TableName + " não tem chave para gravar as alterações");
  return campos;
}

// A field goes to the table when it is data, marked for update and, for a
// declared table, one of its columns (joined descriptions stay out).
bool TnDataSetProvider::CampoGravavel(const TnField& f) const {
  if (static_cast<std::size_t>(f.Indice()) < gravaveis_.size()) return gravaveis_[static_cast<std::size_t>(f.Indice())];
  if (f.Calculado() || !f.ProviderFlags.inUpdate) return false;
  if (const TnTabelaDef* t = TabelaDeclarada()) return t->Coluna(f.Nome()) != nullptr;
  return true;
}

bool TnDataSetProvider::CampoComparado(const TnDelta& delta, int campo) const {
  const TnField& f = delta.DataSet().Fields(campo);
  switch (f.DataType()) {
    case TnTipoCampo::Blob:
    case TnTipoCampo::Graphic:
    case TnTipoCampo::Memo:
    case TnTipoCampo::TimeStamp: return false;
    default: break;
  }
  if (!CampoGravavel(f)) return false;
  switch (UpdateMode) {
    case TnModoAtualizacao::upWhereKeyOnly: return false;
    case TnModoAtualizacao::upWhereAll: return true;
    case TnModoAtualizacao::upWhereChanged: break;
  }
  return delta.UpdateKind() == TnUpdateKind::ukDelete || f.ProviderFlags.inWhere || delta.Alterado(campo);
}

TnDataSetProvider::TnComandoGerado TnDataSetProvider::GerarComando(const TnDelta& delta) const {
  const TnClientDataSet& ds = delta.DataSet();
  const std::string& tabela = Identificador(TableName);
  TnComandoGerado c;
  int n = 0;
  auto parametro = [&c, &n](const TnValor& v, const TnField& f) {
    const std::string nome = "P" + std::to_string(n++);
    if (v.EhNulo())
      c.parametros.Nulo(nome, f.DataType());
    else
      c.parametros.Adicionar(nome, v);
    return ":" + nome;
  };
  auto onde = [&]() {
    std::string w;
    auto comparar = [&](int i) {
      const TnField& f = ds.Fields(i);
      const TnValor antigo = delta.OldValue(i);
      w += (w.empty() ? " WHERE " : " AND ") + Identificador(f.Nome()) +
           (antigo.EhNulo() ? std::string(" IS NULL") : " = " + parametro(antigo, f));
    };
    const std::vector<int> chave = CamposChave(ds);
    for (int i : chave) comparar(i);
    for (int i = 0; i < ds.FieldCount(); ++i)
      if (std::find(chave.begin(), chave.end(), i) == chave.end() && CampoComparado(delta, i)) comparar(i);
    return w;
  };
  switch (delta.UpdateKind()) {
    case TnUpdateKind::ukInsert: {
      // Nulls leave the column's default; the text depends only on which
      // columns the row writes, and during an apply it is kept per pattern.
      std::string padrao(static_cast<std::size_t>(ds.FieldCount()), '0');
      TnValores valores;
      for (int i = 0; i < ds.FieldCount(); ++i) {
        if (!CampoGravavel(ds.Fields(i))) continue;
        TnValor v = delta.NewValue(i);
        if (v.EhNulo()) continue;
        padrao[static_cast<std::size_t>(i)] = '1';
        valores.push_back(std::move(v));
      }
      if (valores.empty()) throw EDatabaseError("Nada a gravar na inclusão em " + tabela);
      const auto guardado = insercoes_.find(padrao);
      if (guardado != insercoes_.end()) {
        c.sql = guardado->second;
      } else {
        std::string colunas, marcadores;
        for (int i = 0; i < ds.FieldCount(); ++i) {
          if (padrao[static_cast<std::size_t>(i)] == '0') continue;
          colunas += (colunas.empty() ? "" : ", ") + Identificador(ds.Fields(i).Nome());
          marcadores += (marcadores.empty() ? ":P" : ", :P") + std::to_string(n++);
        }
        c.sql = "INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + marcadores + ")";
        if (!gravaveis_.empty()) insercoes_.emplace(std::move(padrao), c.sql);
      }
      // One value per placeholder, in their order.
      c.parametros = TnParametros(std::move(valores));
      break;
    }
    case TnUpdateKind::ukModify: {
      std::string sets;
      for (int i = 0; i < ds.FieldCount(); ++i) {
        const TnField& f = ds.Fields(i);
        if (!CampoGravavel(f) || !delta.Alterado(i)) continue;
        sets += (sets.empty() ? "" : ", ") + Identificador(f.Nome()) + " = " + parametro(delta.NewValue(i), f);
      }
      if (sets.empty()) return {};
      c.sql = "UPDATE " + tabela + " SET " + sets;
      c.sql += onde();
      break;
    }
    case TnUpdateKind::ukDelete:
      c.sql = "DELETE FROM " + tabela + onde();
      break;
  }
  return c;
}

void TnDataSetProvider::AplicarLinha(TnClientDataSet& ds, TnDelta& delta, TnDMConexao& conexao) {
  const TnUpdateKind kind = delta.UpdateKind();
  bool aplicado = false;
  BeforeUpdateRecord(*this, ds, delta, kind, aplicado);
  if (!aplicado) {
    const TnComandoGerado c = GerarComando(delta);
    if (!c.sql.empty()) {
      const std::int64_t linhas = conexao.Executar(c.sql, c.parametros);
      if (linhas == 0 && kind != TnUpdateKind::ukInsert)
        throw EDatabaseError("Registro não encontrado ou alterado por outro usuário");
    }
  }
  AfterUpdateRecord(*this, ds, delta, kind);
}

int TnDataSetProvider::ApplyUpdates(TnClientDataSet& ds, int maxErrors) {
  ultimoErro_.clear();
  ultimaExcecao_ = nullptr;
  TnDelta delta = ds.Delta();
  if (delta.RecordCount() == 0) return 0;
  TnDMConexao& conexao = ConexaoDe(Conexao);
  // Which fields go to the table is asked once per apply, not per row.
  gravaveis_.clear();
  std::vector<bool> gravaveis;
  for (int i = 0; i < ds.FieldCount(); ++i) gravaveis.push_back(CampoGravavel(ds.Fields(i)));
  gravaveis_ = std::move(gravaveis);
  struct TnLimpa {
    std::vector<bool>& v;
    std::unordered_map<std::string, std::string>& insercoes;
    ~TnLimpa() {
      v.clear();
      insercoes.clear();
    }
  } limpa{gravaveis_, insercoes_};
  const bool porLinha = maxErrors != 0;  // a failed row is undone alone
  std::vector<std::size_t> gravadas;
  int erros = 0;
  conexao.StartTransaction(1);
  try {
    for (delta.First(); !delta.Eof(); delta.Next()) {
      try {
        if (porLinha) conexao.CriarPontoSalvamento(kPontoLinha);
        AplicarLinha(ds, delta, conexao);
        if (porLinha) conexao.LiberarPonto(kPontoLinha);
        gravadas.push_back(delta.LinhaArmazem());
      } catch (const std::exception& e) {
        ++erros;
        ultimoErro_ = e.what();
        ultimaExcecao_ = std::current_exception();
        if (dynamic_cast<const EAbort*>(&e) == nullptr) Logar(TnNivelLog::Info, kSender, TableName + ": " + ultimoErro_);
        if (porLinha) {
          conexao.DesfazerAtePonto(kPontoLinha);
          conexao.LiberarPonto(kPontoLinha);
        }
        if (maxErrors >= 0 && erros > maxErrors) break;
      }
    }
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
  if (maxErrors >= 0 && erros > maxErrors) {
    conexao.RollBack(1);
    return erros;
  }
  try {
    conexao.Commit(1);
  } catch (const std::exception& e) {
    ultimoErro_ = e.what();
    ultimaExcecao_ = std::current_exception();
    return erros + 1;
  }
  if (AdiarConfirmacao) {
    pendentes_ = std::move(gravadas);
    pendentesDe_ = &ds;
  } else {
    ds.MergeChangeLog(gravadas);
  }
  return erros;
}

void TnDataSetProvider::ConfirmarPendentes() {
  if (pendentesDe_) pendentesDe_->MergeChangeLog(pendentes_);
  DescartarPendentes();
}

void TnDataSetProvider::RelancarUltimoErro() const {
  if (ultimaExcecao_) std::rethrow_exception(ultimaExcecao_);
}

}  // namespace fw
