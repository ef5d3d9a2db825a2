#pragma once
// The provider: writes a dataset's change log to its table, row by row,
// inside transaction 1, through statements built from the key:
//   insert  INSERT INTO T (written fields) VALUES (...)
//   modify  UPDATE T SET changed fields WHERE key = old key AND compared fields = old values
//   delete  DELETE FROM T WHERE key = old key AND compared fields = old values
// Comparing the values read refuses a write over another session's change:
// no row matched is "Registro não encontrado ou alterado por outro usuário"
// and fails the whole save. UpdateMode says which fields are compared.
// For each row BeforeUpdateRecord runs first (a module's checks and side
// effects, in the same transaction; setting applied skips the write: views,
// rows a module writes itself), then the write, then AfterUpdateRecord.
// An exception fails the row. With maxErrors 0 (the default) one failure
// rolls everything back and the dataset keeps its changes for correction;
// with -1 every row is tried and the good ones are committed (a failed row's
// side effects are undone by a savepoint); with n > 0 more than n failures
// roll everything back. Rows written leave the change log only after the
// commit.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "nClientDataSet_U.h"
#include "nDeltaDataSet_U.h"

namespace fw {

class TnDMConexao;
class TnDicionario;
struct TnTabelaDef;

// Which fields' old values an UPDATE or DELETE matches besides the key.
// Blobs, memos and date-times are never compared: an engine may not compare
// blobs, and a date-time is read to the millisecond while a column may hold
// finer times.
enum class TnModoAtualizacao : std::uint8_t {
  upWhereKeyOnly,  // the key only: the last save wins
  upWhereChanged,  // an update the fields it changes and those marked inWhere; a delete every field read
  upWhereAll,      // every field read
};

class TnDataSetProvider : public ITnProvedor {
 public:
  TnDataSetProvider() = default;

  // The table written, and its key (";"-joined). Without a key the fields
  // marked inKey are used, else the table's declared key.
  std::string TableName;
  std::string ChavePrimaria;
  // The connection; nullptr: the current user context's.
  TnDMConexao* Conexao = nullptr;
  TnModoAtualizacao UpdateMode = TnModoAtualizacao::upWhereChanged;

  // (provider, source dataset, delta positioned on the row, kind, applied)
  TnEvento<TnDataSetProvider&, TnClientDataSet&, TnDelta&, TnUpdateKind, bool&> BeforeUpdateRecord;
  TnEvento<TnDataSetProvider&, TnClientDataSet&, TnDelta&, TnUpdateKind> AfterUpdateRecord;

  int ApplyUpdates(TnClientDataSet& ds, int maxErrors) override;

  // A save that spans several providers (a master and its details) keeps
  // the written rows in the change log until its own commit: with this on,
  // ApplyUpdates leaves them pending; the save then confirms or drops them.
  bool AdiarConfirmacao = false;
  void ConfirmarPendentes();
  void DescartarPendentes() { pendentes_.clear(); pendentesDe_ = nullptr; }

  // The last failure of the last apply: its text and the exception itself
  // (an EnField keeps its field, an EAbort is a silent cancel).
  const std::string& UltimoErro() const { return ultimoErro_; }
  // Rethrows the last failure, if any.
  void RelancarUltimoErro() const;

  // The statement and parameters a row would be written with (for tests
  // and the log); empty text when there is nothing to write.
  struct TnComandoGerado {
    std::string sql;
    TnParametros parametros;
  };
  TnComandoGerado GerarComando(const TnDelta& delta) const;

 private:
  const TnTabelaDef* TabelaDeclarada() const;
  std::vector<int> CamposChave(const TnClientDataSet& ds) const;
  bool CampoGravavel(const TnField& f) const;
  bool CampoComparado(const TnDelta& delta, int campo) const;
  void AplicarLinha(TnClientDataSet& ds, TnDelta& delta, TnDMConexao& conexao);

  mutable std::shared_ptr<const TnDicionario> dicionario_;
  mutable std::string tabelaDicionario_;
  std::vector<bool> gravaveis_;  // per field, during an apply
  // During an apply, the INSERT text per pattern of written fields ('1' per field).
  mutable std::unordered_map<std::string, std::string> insercoes_;
  std::vector<std::size_t> pendentes_;
  TnClientDataSet* pendentesDe_ = nullptr;
  std::string ultimoErro_;
  std::exception_ptr ultimaExcecao_;
};

}  // namespace fw
