#pragma once
// The framework's SQL routines. Each runs on the current user context's
// connection (TnContextoHost::Atual().Conexao()) or on the one given first.
// Table, column and condition texts come from code; the values in a
// condition are bound parameters (":CODIGOEMPRESA"), by name or by position.
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "nParametrosSQL_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;

// A statement text or a registered statement name; the dataset belongs to
// the caller and remembers its statement for RefreshSQL.
std::unique_ptr<TnClientDataSet> ExecutarSQL(TnDMConexao& conexao, std::string_view textoOuNome,
                                             const TnParametros& valores = {}, int maxLinhas = -1);
std::unique_ptr<TnClientDataSet> ExecutarSQL(std::string_view textoOuNome, const TnParametros& valores = {},
                                             int maxLinhas = -1);
// The same on the read-only session: sees what is committed.
std::unique_ptr<TnClientDataSet> ExecutarSQLRO(TnDMConexao& conexao, std::string_view textoOuNome,
                                               const TnParametros& valores = {}, int maxLinhas = -1);
std::unique_ptr<TnClientDataSet> ExecutarSQLRO(std::string_view textoOuNome, const TnParametros& valores = {},
                                               int maxLinhas = -1);

// Runs the dataset's statement again, with new values or (empty) the same
// ones. Throws EDatabaseError for a dataset not opened by ExecutarSQL.
void RefreshSQL(TnClientDataSet& ds, const TnParametros& valores = {});
void DestruirSQL(std::unique_ptr<TnClientDataSet>& ds);
// A cached cursor over a named statement: opened on first use, run again
// with the new values afterwards. False (the cursor untouched) when no such
// statement is registered; otherwise whether it returned a row.
bool AbrirOuRefrescarSQLNomeado(std::unique_ptr<TnClientDataSet>& cursor, std::string_view nome,
                                const TnParametros& valores);

// Rows affected.
std::int64_t ExecutarSQLDireto(TnDMConexao& conexao, std::string_view textoOuNome, const TnParametros& valores = {});
std::int64_t ExecutarSQLDireto(std::string_view textoOuNome, const TnParametros& valores = {});

// The database server's current date and time (its local time).
TnDataHora PegarDataServidor(TnDMConexao& conexao);
TnDataHora PegarDataServidor();

// SELECT expressao FROM tabela [WHERE condicao]: the first row's first value,
// null without a row. tabela may be a join; condicao may end in a UNION.
TnValor PegarValorCampo(TnDMConexao& conexao, std::string_view tabela, std::string_view expressao,
                        std::string_view condicao = {}, const TnParametros& valores = {});
TnValor PegarValorCampo(std::string_view tabela, std::string_view expressao, std::string_view condicao = {},
                        const TnParametros& valores = {});

bool PegarTemRegistro(TnDMConexao& conexao, std::string_view tabela, std::string_view campo,
                      std::string_view condicao = {}, const TnParametros& valores = {});
bool PegarTemRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao = {},
                      const TnParametros& valores = {});

// COUNT(campo) ("*" counts rows).
std::int64_t PegarQtdRegistro(TnDMConexao& conexao, std::string_view tabela, std::string_view campo,
                              std::string_view condicao = {}, const TnParametros& valores = {});
std::int64_t PegarQtdRegistro(std::string_view tabela, std::string_view campo, std::string_view condicao = {},
                              const TnParametros& valores = {});

inline constexpr std::int64_t kCodigoMaximoPadrao = 9999999999LL;

// The next free code of coluna among the rows of condicao, within
// [minimo, maximo]: MAX + 1, or when that passes maximo the first gap from
// minimo. Throws std::runtime_error "Não há código livre ..." when all are taken.
// The bounds are bound as :PPCMINIMO and :PPCMAXIMO; positional values match
// the condition's own parameters.
std::int64_t PegarProximoCodigo(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                                std::string_view condicao = {}, const TnParametros& valores = {},
                                std::int64_t minimo = 1, std::int64_t maximo = kCodigoMaximoPadrao);
std::int64_t PegarProximoCodigo(std::string_view tabela, std::string_view coluna, std::string_view condicao = {},
                                const TnParametros& valores = {}, std::int64_t minimo = 1,
                                std::int64_t maximo = kCodigoMaximoPadrao);

// The first code from `inicio` up that no row of condicao holds in coluna
// (a gap, not MAX + 1): 3 for codes 1, 2, 4 from 1; 5 from 4. The start is
// bound as :PCVINICIO; the names must be identifiers (std::invalid_argument
// otherwise).
std::int64_t PegarCodigoVago(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                             std::string_view condicao = {}, const TnParametros& valores = {},
                             std::int64_t inicio = 1);

// The next free code as the table stands, found as PegarProximoCodigo finds
// it, for a row the caller is about to type: nothing is kept for it, so two
// people may be offered the same code and the second insert meets the key.
std::int64_t PegarProximoCodigoSomente(TnDMConexao& conexao, std::string_view tabela, std::string_view coluna,
                                       std::string_view condicao = {}, const TnParametros& valores = {},
                                       std::int64_t minimo = 1, std::int64_t maximo = kCodigoMaximoPadrao);
std::int64_t PegarProximoCodigoSomente(std::string_view tabela, std::string_view coluna,
                                       std::string_view condicao = {}, const TnParametros& valores = {},
                                       std::int64_t minimo = 1, std::int64_t maximo = kCodigoMaximoPadrao);

// The generator's (Firebird) or sequence's (PostgreSQL) next value. The name
// must be an identifier (std::invalid_argument otherwise).
std::int64_t PegarProximaSequence(TnDMConexao& conexao, std::string_view gerador);
std::int64_t PegarProximaSequence(std::string_view gerador);

}  // namespace fw
