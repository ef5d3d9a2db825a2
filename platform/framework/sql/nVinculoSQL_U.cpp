/*
 * Takes a statement from its text and parameters to values bound through SOCI, for Firebird and
 * PostgreSQL. ResolverTexto finds the text, ValoresPorNome pairs values with names, Planejar picks
 * the bind types and the key, and MontarTexto writes the placeholders. TnVinculos then owns the
 * storage: Dimensionar sizes it, Vincular hands its addresses to SOCI, Carregar fills it for a
 * run, and EntregarFB passes it to Firebird. That order matters, since Vincular may change the
 * types Carregar goes by. PostgreSQL has one binding per distinct name and Firebird one per
 * occurrence, hence the two ways of indexing.
 */
#include "nVinculoSQL_U.h"

#include <ibase.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/soci.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <stdexcept>
#include <variant>

#include "nConversaoBanco_U.h"
#include "nErroBanco_U.h"
#include "nSQLNomeado_U.h"
#include "nTraducaoSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

constexpr int kFirebird = kTipoConFirebird;
constexpr int kPostgreSQL = kTipoConPostgreSQL;

// std::tm stops at whole seconds, so a moment with a fraction has to be bound in another form.
bool TemMilissegundos(const TnDataHora& d) { return d.MilissegundosDoDia() % 1000 != 0; }

}  // namespace

// The type follows the value held, not the column. The same parameter can therefore change type
// between runs: 10:00:00.000 goes as Data and 10:00:00.250 as Momento, which gives two different
// plan keys.
TnTipoVinculo TipoVinculo(const TnValor& v) {
  return std::visit(TnSobrecarga{
                        [](std::monostate) { return TnTipoVinculo::Nulo; },
                        [](std::int16_t) { return TnTipoVinculo::Inteiro; },
                        [](std::int32_t) { return TnTipoVinculo::Inteiro; },
                        [](std::int64_t) { return TnTipoVinculo::Int64; },
                        [](const TnDecimal&) { return TnTipoVinculo::Decimal; },
                        [](double) { return TnTipoVinculo::Real; },
                        [](const std::string&) { return TnTipoVinculo::Texto; },
                        [](const TnData&) { return TnTipoVinculo::Data; },
                        [](const TnDataHora& d) { return TemMilissegundos(d) ? TnTipoVinculo::Momento : TnTipoVinculo::Data; },
                        [](bool) { return TnTipoVinculo::Texto; },
                        [](const TnBlob&) { return TnTipoVinculo::Blob; },
                    },
                    v.Bruto());
}

// ---- Statement analysis (per text, kept) --------------------------------------

bool EhDDL(std::string_view sql) {
  // Skips blanks and opening parentheses, then compares the first word in upper case: " create
  // table X" gives CREATE. The whole word must match, and a text that begins with a comment yields
  // an empty word and counts as not DDL.
  std::size_t i = 0;
  while (i < sql.size() && (std::isspace(static_cast<unsigned char>(sql[i])) || sql[i] == '(')) ++i;
  std::string palavra;
  while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
    palavra.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i++]))));
  static const char* const kDDL[] = {"CREATE", "ALTER", "DROP", "RECREATE", "COMMENT", "GRANT", "REVOKE", "TRUNCATE"};
  return std::any_of(std::begin(kDDL), std::end(kDDL), [&](const char* p) { return palavra == p; });
}

// The label used in error messages: the registered name when there is one, otherwise a shortened
// statement.
std::string TnTextoComando::Descricao() const { return nome.empty() ? ResumirComando(sql) : std::string(nome); }

TnTextoComando ResolverTexto(std::string_view textoOuNome, int tipoCon) {
  std::string_view aparado = textoOuNome;
  while (!aparado.empty() && std::isspace(static_cast<unsigned char>(aparado.front()))) aparado.remove_prefix(1);
  while (!aparado.empty() && std::isspace(static_cast<unsigned char>(aparado.back()))) aparado.remove_suffix(1);
  // Only a text that is a single identifier can be a registered name, so ordinary statements skip
  // the lookup. An identifier that is not registered falls through and is treated as statement
  // text.
  if (EhIdentificadorSQL(aparado))
    if (const std::string* registrado = PegarSQLNomeado(aparado, tipoCon)) return {*registrado, aparado};
  return {textoOuNome, {}};
}

// Gives one entry per name, in the order of the analysis. The entries point into p, so p must
// outlive the result.
std::vector<TnValorParametro> ValoresPorNome(const TnAnalise& a, const TnParametros& p, const TnTextoComando& texto) {
  const auto& nomes = a.parametros.nomes;
  std::vector<TnValorParametro> r;
  r.reserve(nomes.size());
  if (p.PorPosicao()) {
    // The count must match exactly, as there is no name by which a missing or surplus value could
    // be noticed later.
    if (p.Posicionais().size() != nomes.size())
      throw EnBancoDados(MensagemQuantidadeParametros(nomes, p.Posicionais().size()), texto.Descricao());
    // Positional values carry no declared type, so the bind type comes from the value alone.
    for (const auto& v : p.Posicionais()) r.push_back({&v, std::nullopt});
    return r;
  }
  // Parameters usually come in the order of the text's names: the one at the
  // same place is tried before the search.
  const auto& nomeados = p.Nomeados();
  for (std::size_t k = 0; k < nomes.size(); ++k) {
    const std::string& nome = nomes[k];
    const TnParametro* encontrado =
        k < nomeados.size() && IguaisSemCaixa(nomeados[k].nome, nome) ? &nomeados[k] : p.Procurar(nome);
    // A name without a value is an error, while named values the text does not use are passed over
    // without one.
    if (!encontrado) throw EnBancoDados("Parâmetro :" + nome + " não informado", texto.Descricao());
    r.push_back({&encontrado->valor, encontrado->tipo});
  }
  return r;
}

// The key is the translated text followed by codes for how each value is bound. Two runs share a
// key only when text, bind types, declared types and decimal scales agree, because the
// placeholders and storage depend on them.
TnPlano Planejar(const TnAnalise& a, const std::vector<TnValorParametro>& valores) {
  TnPlano plano;
  plano.tipos.resize(valores.size());
  plano.chave.reserve(a.traduzido.size() + 1 + 2 * valores.size());
  plano.chave = a.traduzido;
  // Separates the text from the codes that follow.
  plano.chave.push_back('\x1f');
  for (std::size_t i = 0; i < valores.size(); ++i) {
    plano.tipos[i] = TipoVinculo(*valores[i].valor);
    plano.chave.push_back(static_cast<char>(plano.tipos[i]));
    // '-' marks a value without a declared type.
    plano.chave.push_back(valores[i].tipo ? static_cast<char>('A' + static_cast<int>(*valores[i].tipo)) : '-');
    // A scale of 2 adds 'C' and a scale of 3 adds 'D', so 1.50 and 1.500 do not share a statement
    // whose cast fits only one of them.
    if (plano.tipos[i] == TnTipoVinculo::Decimal)  // Firebird casts at the value's scale
      plano.chave.push_back(static_cast<char>('A' + std::get<TnDecimal>(valores[i].valor->Bruto()).Escala()));
  }
  // Marks a DDL statement as one not to be kept.
  if (a.ddl) plano.guardar = false;
  return plano;
}

namespace {

// PostgreSQL's parameters are bound by name (SOCI numbers them): SOCI names
// a failed statement's parameters and needs them named.
std::string NomeVinculoPG(std::size_t i) { return "P" + std::to_string(i + 1); }

// The type a placeholder is cast to ("" for none): where the engine cannot
// tell it (a typed null; a decimal in ":P * 2") or would lose something.
std::string TipoDoMarcador(const TnValorParametro& v, TnTipoVinculo tipo, int tipoCon) {
  const bool pg = tipoCon == kPostgreSQL;
  // Uses the value's own scale on Firebird: 12.345 is cast to NUMERIC(18,3). PostgreSQL's NUMERIC
  // without a precision keeps the digits as given.
  if (tipo == TnTipoVinculo::Decimal && (!v.tipo || *v.tipo == TnTipoCampo::FMTBCD))
    return pg ? "NUMERIC" : "NUMERIC(18," + std::to_string(std::get<TnDecimal>(v.valor->Bruto()).Escala()) + ")";
  // From here on a declared type decides, even for a null, which has no type of its own.
  if (v.tipo) return NomeTipoSQL(*v.tipo, tipoCon);
  // The bytes are bound as hex text, so the cast is what makes them bytea again.
  if (pg && tipo == TnTipoVinculo::Blob) return "BYTEA";
  if (!pg && tipo == TnTipoVinculo::Momento) return "VARCHAR(30)";  // Firebird's own conversion keeps the milliseconds
  return "";
}

}  // namespace

// Weaves the text pieces and the placeholders together; there is one more piece than there are
// occurrences. For "A = :X OR B = :X" PostgreSQL gets :P1 twice, and Firebird gets two question
// marks.
std::string MontarTexto(const TnAnaliseParametros& pa, const TnPlano& plano,
                        const std::vector<TnValorParametro>& valores, int tipoCon) {
  std::string texto = pa.trechos[0];
  for (std::size_t k = 0; k < pa.ocorrencias.size(); ++k) {
    // k counts places in the text and i is the parameter standing there, so a repeated name yields
    // the same i again.
    const auto i = static_cast<std::size_t>(pa.ocorrencias[k]);
    const std::string marcador = tipoCon == kPostgreSQL ? ":" + NomeVinculoPG(i) : "?";
    const std::string tipoSQL = TipoDoMarcador(valores[i], plano.tipos[i], tipoCon);
    texto += tipoSQL.empty() ? marcador : "CAST(" + marcador + " AS " + tipoSQL + ")";
    texto += pa.trechos[k + 1];
  }
  return texto;
}

// ---- Values to bind ---------------------------------------------------------

// A bound parameter's storage; the statement keeps references to it.
struct TnVinculo {
  // Selects which member below holds the value. AjustarParametrosFB may change it before binding,
  // so later steps must go by this and not by the plan.
  TnTipoVinculo tipo = TnTipoVinculo::Nulo;
  std::string nome;  // PostgreSQL binds by name
  int inteiro = 0;
  long long int64 = 0;
  double real = 0;
  // Besides strings, holds decimals, moments with milliseconds, booleans and PostgreSQL's hex
  // bytes.
  std::string texto;
  std::tm data{};
  soci::indicator indicador = soci::i_ok;
  std::optional<soci::blob> blob;  // Firebird
  bool booleano = false;           // a Firebird BOOLEAN, bound as its text
};

namespace {

// std::tm counts years from 1900 and months from 0: 5 March 2024 becomes 124, 2, 5. Milliseconds
// are dropped, which is why TipoVinculo sends moments that have them another way.
std::tm ParaTm(const TnDataHora& d) {
  std::tm t{};
  const TnData dia = d.Data();
  t.tm_year = dia.Ano() - 1900;
  t.tm_mon = dia.Mes() - 1;
  t.tm_mday = dia.Dia();
  t.tm_hour = d.Hora();
  t.tm_min = d.Minuto();
  t.tm_sec = d.Segundo();
  return t;
}

// SOCI keeps references to the value and its indicator, so v must not move afterwards. An empty
// name means binding by position, as on Firebird.
template <class T>
void Usar(soci::statement& st, T& valor, TnVinculo& v) {
  if (v.nome.empty())
    st.exchange(soci::use(valor, v.indicador));
  else
    st.exchange(soci::use(valor, v.indicador, v.nome));
}

// Binds the member that matches the type. Null, decimal, moment and text share the string; a null
// is told apart by the indicator alone.
void VincularNaSOCI(soci::statement& st, soci::session& sessao, TnVinculo& v, int tipoCon) {
  switch (v.tipo) {
    case TnTipoVinculo::Inteiro: Usar(st, v.inteiro, v); break;
    case TnTipoVinculo::Int64: Usar(st, v.int64, v); break;
    case TnTipoVinculo::Real: Usar(st, v.real, v); break;
    case TnTipoVinculo::Data: Usar(st, v.data, v); break;
    case TnTipoVinculo::Blob:
      if (tipoCon == kFirebird) {
        // The blob must exist before it is bound, because SOCI takes its address here.
        v.blob.emplace(sessao);
        Usar(st, *v.blob, v);
        break;
      }
      [[fallthrough]];  // PostgreSQL takes bytea as hex text
    default: Usar(st, v.texto, v); break;
  }
}

// A Firebird blob written once is not written again: a fresh one (at the
// address the statement keeps) takes each value.
void CarregarBlobFB(TnVinculo& v, const TnValor& x, soci::session& sessao) {
  const auto* b = std::get_if<TnBlob>(&x.Bruto());
  // Text meant for a blob column has no TnBlob to refer to, so its string is kept here for as long
  // as bytes refers to it.
  const std::string texto = b ? std::string() : x.ComoString();
  const std::string& bytes = b ? b->bytes : texto;
  v.blob.reset();
  v.blob.emplace(sessao);
  // An empty value writes nothing and leaves an empty blob, which is not the same as null.
  if (!bytes.empty()) v.blob->write(0, bytes.data(), bytes.size());
}

// Converts to the type of the binding, not of the value: an integer whose binding was widened to
// Int64 is stored in int64, the member SOCI reads.
void CarregarValor(TnVinculo& v, const TnValor& x, soci::session& sessao, int tipoCon) {
  // Reset before each load, so a null from an earlier run does not hide the new value.
  v.indicador = soci::i_ok;
  switch (v.tipo) {
    case TnTipoVinculo::Nulo: v.indicador = soci::i_null; break;
    case TnTipoVinculo::Inteiro: v.inteiro = x.ComoInteger(); break;
    case TnTipoVinculo::Int64: v.int64 = x.ComoInt64(); break;
    case TnTipoVinculo::Decimal: v.texto = x.ComoDecimal().ParaTexto(); break;
    case TnTipoVinculo::Real: v.real = x.ComoDouble(); break;
    case TnTipoVinculo::Data: v.data = ParaTm(x.ComoDataHora()); break;
    case TnTipoVinculo::Momento: v.texto = TextoDataHoraSQL(x.ComoDataHora()); break;
    case TnTipoVinculo::Texto:
      // A BOOLEAN parameter takes its words whatever the value's type is; elsewhere a bool is
      // written as 1 or 0.
      if (v.booleano)
        v.texto = x.ComoBoolean() ? "TRUE" : "FALSE";
      else if (const auto* b = std::get_if<bool>(&x.Bruto()))
        v.texto = *b ? "1" : "0";  // the system's yes/no
      else
        v.texto = x.ComoString();
      break;
    case TnTipoVinculo::Blob:
      if (tipoCon == kFirebird)
        CarregarBlobFB(v, x, sessao);
      else
        v.texto = HexBytea(std::holds_alternative<TnBlob>(x.Bruto()) ? x.ComoBlob().bytes : x.ComoString());
      break;
  }
}

bool EhNumericoExatoFB(const XSQLVAR& var) {
  // The lowest bit of sqltype only says whether the parameter may be null, so it is masked off
  // before comparing. NUMERIC columns stored as integers match too.
  const auto tipo = var.sqltype & ~1;
  return tipo == SQL_SHORT || tipo == SQL_LONG || tipo == SQL_INT64;
}

// Asks Firebird for the parameter in another type; it converts, with its own
// range checks, to the one it described.
void PedirComoFB(XSQLVAR& var, short tipo, short tamanho) {
  // Keeps the nullable bit of the description Firebird gave.
  var.sqltype = static_cast<short>(tipo | (var.sqltype & 1));
  var.sqllen = tamanho;
  // The value sent is not scaled. If a NUMERIC(9,2) parameter kept its scale of -2, the integer 5
  // would be read as 0.05.
  var.sqlscale = 0;
}

// What SOCI 4.0.3 binds wrongly to a Firebird parameter is bound another way.
// A number into a narrower column would be cut silently (70000 into SMALLINT
// gives 4464): integers go as BIGINT, floats as DOUBLE, texts as text.
// Text to a blob (a MEMO column) goes through a blob; a BOOLEAN goes as its
// text ("TRUE"/"FALSE").
void AjustarParametrosFB(soci::statement& st, std::vector<TnVinculo>& vinculos) {
  // The statement's input description, which exists only once the statement is prepared. It must
  // be changed before binding, since VincularNaSOCI goes by the type chosen here.
  XSQLDA* entrada = static_cast<soci::firebird_statement_backend*>(st.get_backend())->sqlda2p_;
  // The k-th description belongs to the k-th binding, as Firebird has one per occurrence. Without
  // a description nothing is adjusted.
  for (std::size_t k = 0; entrada && k < vinculos.size() && k < static_cast<std::size_t>(entrada->sqld); ++k) {
    XSQLVAR& var = entrada->sqlvar[k];
    TnVinculo& v = vinculos[k];
    const auto tipo = var.sqltype & ~1;
    if (EhNumericoExatoFB(var)) {
      if (v.tipo == TnTipoVinculo::Inteiro || v.tipo == TnTipoVinculo::Int64) {
        PedirComoFB(var, SQL_INT64, sizeof(ISC_INT64));
        // The storage has to change along with the description, or a 32-bit member would be bound
        // where 8 bytes are announced.
        v.tipo = TnTipoVinculo::Int64;
      } else if (v.tipo == TnTipoVinculo::Real) {
        PedirComoFB(var, SQL_DOUBLE, sizeof(double));
      } else if (v.tipo == TnTipoVinculo::Texto) {
        PedirComoFB(var, SQL_VARYING, 64);
      }
    } else if (tipo == SQL_BLOB && v.tipo == TnTipoVinculo::Texto) {
      // Retyping is enough: binding then creates the blob, and CarregarBlobFB writes the text into
      // it.
      v.tipo = TnTipoVinculo::Blob;
    } else if (tipo == SQL_BOOLEAN && v.tipo != TnTipoVinculo::Nulo) {
      // Five bytes hold "FALSE", the longer of the two words.
      PedirComoFB(var, SQL_VARYING, 5);
      v.tipo = TnTipoVinculo::Texto;
      v.booleano = true;
    }
  }
}

}  // namespace

// The constructor and destructor are defined after TnVinculo because handling the vector of
// bindings needs the complete type.
TnVinculos::TnVinculos() = default;
TnVinculos::~TnVinculos() = default;

// Must run before Vincular. With :X, :Y, :X in the text PostgreSQL gets two bindings, and Firebird
// gets three that take parameters 0, 1 and 0.
void TnVinculos::Dimensionar(const TnAnaliseParametros& pa, const TnPlano& plano, int tipoCon) {
  const std::size_t nVinculos = tipoCon == kPostgreSQL ? plano.tipos.size() : pa.ocorrencias.size();
  vinculos_.resize(nVinculos);  // never resized again: the statement keeps references
  for (std::size_t k = 0; k < nVinculos; ++k) {
    vinculos_[k].tipo = plano.tipos[tipoCon == kPostgreSQL ? k : static_cast<std::size_t>(pa.ocorrencias[k])];
    // Has to equal the name MontarTexto wrote into the placeholder, so both come from
    // NomeVinculoPG.
    if (tipoCon == kPostgreSQL) vinculos_[k].nome = NomeVinculoPG(k);
  }
}

void TnVinculos::Vincular(soci::statement& st, soci::session& sessao, int tipoCon) {
  // First, because the adjustment may change the type that decides which member is bound.
  if (tipoCon == kFirebird) AjustarParametrosFB(st, vinculos_);
  for (auto& v : vinculos_) VincularNaSOCI(st, sessao, v, tipoCon);
}

namespace {

// SOCI keeps a statement's parameter backends to itself; they are the
// statement's parameters in the order they were bound.
struct TnUsosFB : soci::firebird_statement_backend {
  // Naming the member through the derived struct gives access to the protected uses_. The
  // pointer's type still belongs to the base class, so it applies to the backend as it is, without
  // a cast.
  static std::vector<void*>& De(soci::firebird_statement_backend& st) { return st.*(&TnUsosFB::uses_); }
};

}  // namespace

// Copies the loaded storage into Firebird's parameter buffers, so Carregar must have run for these
// values first.
void TnVinculos::EntregarFB(soci::statement& st) {
  auto* comando = static_cast<soci::firebird_statement_backend*>(st.get_backend());
  auto& usos = TnUsosFB::De(*comando);
  const std::size_t descritos = comando->sqlda2p_ ? static_cast<std::size_t>(comando->sqlda2p_->sqld) : 0;
  // The loop below indexes the backends and the bindings together, so their counts must agree with
  // each other and with what Firebird described.
  if (usos.size() != descritos || usos.size() != vinculos_.size())
    throw soci::soci_error("Incorrect number of use variables. Expected " + std::to_string(descritos) + ", got " +
                           std::to_string(usos.size()));
  for (std::size_t k = 0; k < usos.size(); ++k) {
    // The cast holds because Usar binds single values, never vectors.
    auto* uso = static_cast<soci::firebird_standard_use_type_backend*>(usos[k]);
    // -1 is Firebird's mark for null.
    uso->indISCHolder_ = vinculos_[k].indicador == soci::i_null ? -1 : 0;
    uso->exchangeData();
  }
}

// Refills the same storage for another run without binding again. valores must be in the order
// ValoresPorNome gives; on Firebird a repeated name has its value loaded once per occurrence.
void TnVinculos::Carregar(const TnAnaliseParametros& pa, const std::vector<TnValorParametro>& valores,
                          soci::session& sessao, int tipoCon) {
  for (std::size_t k = 0; k < vinculos_.size(); ++k) {
    const std::size_t i = tipoCon == kPostgreSQL ? k : static_cast<std::size_t>(pa.ocorrencias[k]);
    CarregarValor(vinculos_[k], *valores[i].valor, sessao, tipoCon);
  }
}

}  // namespace fw
