#pragma once
// TnEnumTipo: conversions of a small enumeration between its members, their
// stored codes, names, descriptions and SQL literals. An enumeration is
// declared with FW_ENUMERACAO (which keeps the members' identifiers, as C++
// has no reflection) and gets a class named after it with the suffix "Enum"
// that supplies its lists, in member order; a list left out is empty:
//
//   FW_ENUMERACAO(TnNaoSim, nsNao, nsSim)
//   class TnNaoSimEnum : public TnEnumTipo<TnNaoSim, TnNaoSimEnum> {
//    public:
//     static std::vector<std::int32_t> ListaValores() { return {0, 1}; }
//     static std::vector<std::string> ListaNomes() { return {"Não", "Sim"}; }
//   };
//   FW_CLASSE_ENUM(TnNaoSim, TnNaoSimEnum)   // TnEnum<TnNaoSim> names it
//
// A member is its position (ordinal, one byte); the stored code is
// EnumToValue, which is the position only when the values list is empty.
// Lookups that find nothing give the invalid member (ordinal 255).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The kind of text asked for (ATypeInfo).
enum TnTypeInfo : int {
  TIVALUE = 0,          // the stored value
  TINAME = 1,           // the name (names list; the identifier when it is empty)
  TIIDENTIFICADOR = 2,  // the member's identifier as declared
  TIVALUENAME = 3,      // value and name
};

// The texts of the conversion errors.
std::string MensagemEnumInvalido(std::string_view argumento);
extern const char* const kMensagemNamesValues;

// What the class operations work on, the same for every enumeration: the
// lists and identifiers of one enumeration, checked once. Positions are
// 0..Quantidade()-1; kOrdinalInvalido is no member.
class TnInfoEnum {
 public:
  static constexpr int kOrdinalInvalido = 255;

  // Throws std::logic_error when a non-empty list does not have one entry per
  // member, or the enumeration has more than 255 members.
  TnInfoEnum(std::vector<std::int32_t> valores, std::vector<std::string> nomes,
             std::vector<std::string> descricoes, const std::vector<std::string>& identificadores);

  std::size_t Quantidade() const { return identificadores_.size(); }
  const std::vector<std::int32_t>& Valores() const { return valores_; }
  const std::vector<std::string>& Nomes() const { return nomes_; }
  const std::vector<std::string>& Descricoes() const { return descricoes_; }

  int NomeParaOrdinal(std::string_view nome) const;
  int ValorParaOrdinal(std::int32_t valor) const;
  int ValorParaOrdinal(std::string_view valor, std::int32_t padrao) const;
  std::int32_t OrdinalParaValor(int ordinal) const;
  std::string Identificador(int ordinal) const;
  std::string Nome(int ordinal, int tipo) const;
  std::string Descricao(int ordinal, int tipo) const;
  std::string Info(int ordinal, int tipo) const;
  bool ValoresSeCruzam(const std::vector<int>& a, const std::vector<int>& b) const;
  std::string Implode(const std::vector<int>& ordinais, int tipo, std::string_view separador) const;
  std::string NamesValues(const std::vector<int>& ordinais, int tipo) const;
  std::vector<int> Ordinais() const;  // GetEnums
  std::string ValorParaSQL(int ordinal, int tipo, int tipoCon) const;
  std::string ValorParaSQL(const std::vector<int>& ordinais, int tipo, int tipoCon) const;
  bool ValorNaFaixa(std::int32_t valor, std::int32_t minimo, std::int32_t maximo) const;

 private:
  std::string TextoDaLista(const std::vector<std::string>& lista, int ordinal, int tipo) const;
  void ExigirMembro(int ordinal) const;

  std::vector<std::int32_t> valores_;
  std::vector<std::string> nomes_;
  std::vector<std::string> descricoes_;
  std::vector<std::string> identificadores_;
};

// The engine of the current context's connection (0 without one).
int MotorAtualEnum();

// "nsNao, nsSim" -> {"nsNao", "nsSim"}.
std::vector<std::string> DividirIdentificadores(std::string_view lista);
constexpr std::size_t ContarIdentificadores(std::string_view lista) {
  std::size_t n = lista.empty() ? 0 : 1;
  for (char c : lista) n += (c == ',');
  return n;
}

template <class E, class D>
class TnEnumTipo {
 public:
  using Tipo = E;
  using Lista = std::vector<E>;
  static constexpr E kInvalido = static_cast<E>(TnInfoEnum::kOrdinalInvalido);

  // The lists; the derived class hides those it supplies.
  static std::vector<std::int32_t> ListaValores() { return {}; }
  static std::vector<std::string> ListaNomes() { return {}; }
  static std::vector<std::string> ListaDescricoes() { return {}; }

  static E NameToEnum(std::string_view nome) { return Membro(Info().NomeParaOrdinal(nome)); }
  static E ValueToEnum(std::int32_t valor) { return Membro(Info().ValorParaOrdinal(valor)); }
  static E ValueToEnum(std::string_view valor, std::int32_t padrao) {
    return Membro(Info().ValorParaOrdinal(valor, padrao));
  }
  static E ValueToEnum(const char* valor, std::int32_t padrao) { return ValueToEnum(std::string_view(valor), padrao); }
  static std::int32_t EnumToValue(E e) { return Info().OrdinalParaValor(Ordinal(e)); }
  static std::string GetName(E e, int tipo = TINAME) { return Info().Nome(Ordinal(e), tipo); }
  static std::string GetDescription(E e, int tipo = TINAME) { return Info().Descricao(Ordinal(e), tipo); }
  static std::string Identificador(E e) { return Info().Identificador(Ordinal(e)); }
  // Same position.
  static bool EstaNoArray(E e, const Lista& lista) {
    for (E x : lista)
      if (x == e) return true;
    return false;
  }
  // Some member of the first list has the value of some member of the second.
  static bool EstaNoArray(const Lista& membros, const Lista& lista) {
    return Info().ValoresSeCruzam(Ordinais(membros), Ordinais(lista));
  }
  static std::string GetInfo(E e, const Lista& naoUsada, int tipo) {
    (void)naoUsada;
    return Info().Info(Ordinal(e), tipo);
  }
  static std::string GetInfo(E e, int tipo) { return Info().Info(Ordinal(e), tipo); }
  static std::string Implode(const Lista& lista, int tipo, std::string_view separador) {
    return Info().Implode(Ordinais(lista), tipo, separador);
  }
  static std::string NamesValues(const Lista& lista, int tipo) { return Info().NamesValues(Ordinais(lista), tipo); }
  static const std::vector<std::int32_t>& GetValues() { return Info().Valores(); }
  static const std::vector<std::string>& GetNames() { return Info().Nomes(); }
  static Lista GetEnums() {
    Lista r;
    for (int o : Info().Ordinais()) r.push_back(Membro(o));
    return r;
  }
  static std::string ValorParaSQL(E e, int tipo) { return ValorParaSQL(e, tipo, MotorAtualEnum()); }
  static std::string ValorParaSQL(E e, int tipo, int tipoCon) { return Info().ValorParaSQL(Ordinal(e), tipo, tipoCon); }
  static std::string ValorParaSQL(const Lista& lista, int tipo) { return ValorParaSQL(lista, tipo, MotorAtualEnum()); }
  static std::string ValorParaSQL(const Lista& lista, int tipo, int tipoCon) {
    return Info().ValorParaSQL(Ordinais(lista), tipo, tipoCon);
  }
  static bool GetValueInRange(std::int32_t valor, std::int32_t minimo, std::int32_t maximo) {
    return Info().ValorNaFaixa(valor, minimo, maximo);
  }
  static bool EhValido(E e) { return static_cast<std::size_t>(Ordinal(e)) < Info().Quantidade(); }
  static std::size_t Quantidade() { return Info().Quantidade(); }

  // The lists read once; they are constants of the enumeration.
  static const TnInfoEnum& Info() {
    static const TnInfoEnum info(D::ListaValores(), D::ListaNomes(), D::ListaDescricoes(), IdentificadoresEnum(E{}));
    return info;
  }

 private:
  static int Ordinal(E e) { return static_cast<int>(static_cast<std::uint8_t>(e)); }
  static E Membro(int ordinal) { return static_cast<E>(static_cast<std::uint8_t>(ordinal)); }
  static std::vector<int> Ordinais(const Lista& lista) {
    std::vector<int> r;
    r.reserve(lista.size());
    for (E x : lista) r.push_back(Ordinal(x));
    return r;
  }
};

}  // namespace fw

// An enumeration whose members are their positions, with its identifiers.
#define FW_ENUMERACAO(Nome, ...)                                                                   \
  enum class Nome : std::uint8_t { __VA_ARGS__ };                                                  \
  static_assert(::fw::ContarIdentificadores(#__VA_ARGS__) < 255, "at most 255 members");           \
  inline const std::vector<std::string>& IdentificadoresEnum(Nome) {                               \
    static const std::vector<std::string> ids = ::fw::DividirIdentificadores(#__VA_ARGS__);        \
    return ids;                                                                                    \
  }

// Ties an enumeration to its class, so that TnEnum<E> names it.
#define FW_CLASSE_ENUM(Nome, Classe) \
  inline Classe ClasseEnumDe(Nome) { return {}; }

namespace fw {
template <class E>
using TnEnum = decltype(ClasseEnumDe(E{}));
}  // namespace fw
