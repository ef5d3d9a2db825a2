#include "nLeituraLinhas_U.h"

#include <ibase.h>
#include <libpq-fe.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "nConversaoBanco_U.h"
#include "nErroBanco_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

enum class TnLeituraFB : char { Pequeno, Inteiro, Int64, Decimal, Texto, TextoFixo, Real, Momento, Data, Hora, Memo, Blob, Booleano };

struct TnColunaFB {
  TnLeituraFB leitura = TnLeituraFB::Texto;
  int inteiro = 0;
  long long int64 = 0;
  double real = 0;
  std::string texto;
  std::tm momento{};
  soci::indicator indicador = soci::i_ok;
  std::optional<soci::blob> blob;
  XSQLVAR* var = nullptr;  // the driver's buffer: milliseconds are read from it
  int escala = 0;
};

namespace {

int BytesPorCaractere(short subtipo) {
  switch (subtipo & 0xFF) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    default: return 1;
  }
}

TnCampoDef DefinirColunaFB(XSQLVAR& v, TnColunaFB& c) {
  const short tipo = v.sqltype & ~1;
  const int escala = -v.sqlscale;
  TnDefTipo def;
  auto inteiro = [&](TnTipoCampo t, TnLeituraFB l, int precisao) {
    if (escala > 0) {
      def = {TnTipoCampo::FMTBCD, 0, precisao, escala};
      c.leitura = TnLeituraFB::Decimal;
    } else {
      def = {t};
      c.leitura = l;
    }
  };
  switch (tipo) {
    case SQL_SHORT: inteiro(TnTipoCampo::SmallInt, TnLeituraFB::Pequeno, 4); break;
    case SQL_LONG: inteiro(TnTipoCampo::Integer, TnLeituraFB::Inteiro, 9); break;
    case SQL_INT64: inteiro(TnTipoCampo::LargeInt, TnLeituraFB::Int64, 18); break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: def = {TnTipoCampo::Float}; c.leitura = TnLeituraFB::Real; break;
    case SQL_TYPE_DATE: def = {TnTipoCampo::Date}; c.leitura = TnLeituraFB::Data; break;
    case SQL_TIMESTAMP: def = {TnTipoCampo::TimeStamp}; c.leitura = TnLeituraFB::Momento; break;
    case SQL_TYPE_TIME: def = {TnTipoCampo::TimeStamp}; c.leitura = TnLeituraFB::Hora; break;
    case SQL_BLOB:
      def = {v.sqlsubtype == 1 ? TnTipoCampo::Memo : TnTipoCampo::Blob};
      c.leitura = v.sqlsubtype == 1 ? TnLeituraFB::Memo : TnLeituraFB::Blob;
      break;
    case SQL_BOOLEAN:
      // SOCI 4.0.3 exchanges no BOOLEAN: Firebird is asked for its text instead.
      v.sqltype = static_cast<short>(SQL_VARYING | (v.sqltype & 1));
      v.sqllen = 5;
      def = {TnTipoCampo::Boolean};
      c.leitura = TnLeituraFB::Booleano;
      break;
    case SQL_TEXT:
      def = {TnTipoCampo::FixedChar, v.sqllen / BytesPorCaractere(v.sqlsubtype)};
      c.leitura = TnLeituraFB::TextoFixo;
      break;
    default:
      def = {TnTipoCampo::String, tipo == SQL_VARYING ? v.sqllen / BytesPorCaractere(v.sqlsubtype) : 0};
      c.leitura = TnLeituraFB::Texto;
      break;
  }
  c.escala = escala;
  return {std::string(v.aliasname, static_cast<std::size_t>(v.aliasname_length)), def};
}

void DefinirNaSOCI(soci::statement& st, soci::session& sessao, TnColunaFB& c) {
  switch (c.leitura) {
    case TnLeituraFB::Pequeno:
    case TnLeituraFB::Inteiro: st.exchange(soci::into(c.inteiro, c.indicador)); break;
    case TnLeituraFB::Int64: st.exchange(soci::into(c.int64, c.indicador)); break;
    case TnLeituraFB::Real: st.exchange(soci::into(c.real, c.indicador)); break;
    // The exact figure is taken from the driver's buffer (UnidadesFB); SOCI
    // is given a number it converts without text.
    case TnLeituraFB::Decimal: st.exchange(soci::into(c.real, c.indicador)); break;
    case TnLeituraFB::Momento:
    case TnLeituraFB::Data:
    case TnLeituraFB::Hora: st.exchange(soci::into(c.momento, c.indicador)); break;
    case TnLeituraFB::Memo:
    case TnLeituraFB::Blob:
      c.blob.emplace(sessao);
      st.exchange(soci::into(*c.blob, c.indicador));
      break;
    default: st.exchange(soci::into(c.texto, c.indicador)); break;
  }
}

// A blob's content. SOCI's blob keeps its handle open, and closing it after
// the commit throws from its destructor; so the blob is replaced by a fresh
// one (same address, which the statement keeps) as soon as it is read.
std::string LerBlobFB(std::optional<soci::blob>& blob, soci::session& sessao) {
  std::string r(blob->get_len(), '\0');
  if (!r.empty()) blob->read(0, r.data(), r.size());
  blob.reset();
  blob.emplace(sessao);
  return r;
}

TnData DataDeTm(const std::tm& t) { return TnData::DeAnoMesDia(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday); }

// Firebird keeps time in 1/10000 s; std::tm drops the fraction, so it is
// taken from the driver's buffer.
int MilissegundosDoDiaFB(const TnColunaFB& c) {
  const auto tipo = c.var->sqltype & ~1;
  ISC_TIME hora = 0;
  if (tipo == SQL_TIMESTAMP) hora = reinterpret_cast<const ISC_TIMESTAMP*>(c.var->sqldata)->timestamp_time;
  if (tipo == SQL_TYPE_TIME) hora = *reinterpret_cast<const ISC_TIME*>(c.var->sqldata);
  const int segundos = (c.momento.tm_hour * 60 + c.momento.tm_min) * 60 + c.momento.tm_sec;
  return segundos * 1000 + static_cast<int>(hora % 10000 / 10);
}

// A NUMERIC or DECIMAL is an integer of units of its scale in the driver's
// buffer: 1234.56 in NUMERIC(18,2) is 123456.
std::int64_t UnidadesFB(const TnColunaFB& c) {
  switch (c.var->sqltype & ~1) {
    case SQL_SHORT: return *reinterpret_cast<const ISC_SHORT*>(c.var->sqldata);
    case SQL_LONG: return *reinterpret_cast<const ISC_LONG*>(c.var->sqldata);
    default: return *reinterpret_cast<const ISC_INT64*>(c.var->sqldata);
  }
}

TnValor ValorColunaFB(soci::session& sessao, TnColunaFB& c) {
  if (c.indicador == soci::i_null) return {};
  switch (c.leitura) {
    case TnLeituraFB::Pequeno: return TnValor(static_cast<std::int16_t>(c.inteiro));
    case TnLeituraFB::Inteiro: return TnValor(static_cast<std::int32_t>(c.inteiro));
    case TnLeituraFB::Int64: return TnValor(static_cast<std::int64_t>(c.int64));
    case TnLeituraFB::Real: return TnValor(c.real);
    case TnLeituraFB::Decimal: return TnValor(TnDecimal::DeUnidades(UnidadesFB(c), c.escala));
    case TnLeituraFB::TextoFixo: return TnValor(SemEspacosFinais(c.texto));
    case TnLeituraFB::Data: return TnValor(DataDeTm(c.momento));
    case TnLeituraFB::Momento: return TnValor(TnDataHora(DataDeTm(c.momento), MilissegundosDoDiaFB(c)));
    case TnLeituraFB::Hora: return TnValor(TnDataHora(TnData(), MilissegundosDoDiaFB(c)));
    case TnLeituraFB::Memo: return TnValor(LerBlobFB(c.blob, sessao));
    case TnLeituraFB::Blob: return TnValor(TnBlob{LerBlobFB(c.blob, sessao)});
    case TnLeituraFB::Booleano: return TnValor(c.texto == "TRUE");
    default: return TnValor(c.texto);
  }
}

std::string NomeUnico(const TnClientDataSet& ds, std::string nome) {
  if (!ds.FindField(nome)) return nome;
  for (int i = 1;; ++i) {
    std::string outro = nome + "_" + std::to_string(i);
    if (!ds.FindField(outro)) return outro;
  }
}

}  // namespace

TnColunasFirebird::TnColunasFirebird() = default;
TnColunasFirebird::~TnColunasFirebird() = default;

bool TnColunasFirebird::Vazia() const { return colunas_.empty(); }

void TnColunasFirebird::Definir(soci::statement& st, soci::session& sessao) {
  XSQLDA* colunas = static_cast<soci::firebird_statement_backend*>(st.get_backend())->sqldap_;
  colunas_.resize(static_cast<std::size_t>(colunas->sqld));
  for (std::size_t i = 0; i < colunas_.size(); ++i) {
    campos_.push_back(DefinirColunaFB(colunas->sqlvar[i], colunas_[i]));
    DefinirNaSOCI(st, sessao, colunas_[i]);
    colunas_[i].var = &colunas->sqlvar[i];
  }
}

std::unique_ptr<TnClientDataSet> TnColunasFirebird::Ler(soci::statement& st, soci::session& sessao, bool temDados,
                                                        int maxLinhas) {
  auto ds = std::make_unique<TnClientDataSet>();
  for (const auto& def : campos_) ds->AdicionarCampo(NomeUnico(*ds, def.nome), def.tipo);
  ds->CreateDataSet();
  TnValores linha(colunas_.size());
  int lidas = 0;
  for (bool ha = temDados; ha && (maxLinhas < 0 || lidas < maxLinhas); ha = st.fetch(), ++lidas) {
    for (std::size_t i = 0; i < colunas_.size(); ++i) linha[i] = ValorColunaFB(sessao, colunas_[i]);
    ds->AdicionarLinha(linha);
  }
  ds->CompactarLinhas();
  return ds;
}

std::unique_ptr<TnClientDataSet> LerLinhasPostgres(const PGresult* res, int maxLinhas) {
  auto ds = std::make_unique<TnClientDataSet>();
  const int nCampos = PQnfields(res);
  std::vector<unsigned> tipos(static_cast<std::size_t>(nCampos));
  for (int j = 0; j < nCampos; ++j) {
    tipos[static_cast<std::size_t>(j)] = PQftype(res, j);
    // PostgreSQL folds unquoted names to lower case; the system names columns in upper case.
    ds->AdicionarCampo(NomeUnico(*ds, EmMaiusculas(PQfname(res, j))), DefTipoPostgres(PQftype(res, j), PQfmod(res, j)));
  }
  int linhas = PQntuples(res);
  if (maxLinhas >= 0) linhas = std::min(linhas, maxLinhas);
  ds->CreateDataSet();
  ds->ReservarLinhas(static_cast<std::size_t>(linhas));
  TnValores linha(static_cast<std::size_t>(nCampos));
  for (int i = 0; i < linhas; ++i) {
    for (int j = 0; j < nCampos; ++j) {
      linha[static_cast<std::size_t>(j)] = TnValor();
      if (PQgetisnull(res, i, j)) continue;
      linha[static_cast<std::size_t>(j)] = ValorDoTextoPostgres(tipos[static_cast<std::size_t>(j)],
                              std::string_view(PQgetvalue(res, i, j), static_cast<std::size_t>(PQgetlength(res, i, j))));
    }
    ds->AdicionarLinha(linha);
  }
  ds->CompactarLinhas();
  return ds;
}

}  // namespace fw
