/*
 * Checks the enumeration class template through four small enumerations, each declared with a
 * different mix of lists: codes with names and descriptions, no lists, a repeated code, and a
 * names list that is too short. The tests call the static methods directly and keep no state
 * between them, so they can run in any order. Most walk a table of cases and put the case in a
 * SCOPED_TRACE, so a failure tells which row broke. Where the same input goes through the
 * enumeration with lists and the one without, the two expected columns show how a missing list
 * changes the answer.
 */
#include "nEnumTipo_U.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/framework/values/nValor_U.h"

namespace fw {
namespace nEnumTipo_U_test {
namespace {

// Stored codes that are not positions, with names and descriptions.
FW_ENUMERACAO(TstCodigo, tcOnze, tcDoze, tcVinte)
class TstCodigoEnum : public TnEnumTipo<TstCodigo, TstCodigoEnum> {
 public:
  // The lists run parallel to the declaration: entry 1 of each belongs to tcDoze, giving 12,
  // "Doze" and "O doze". A member added to the macro needs an entry in all three.
  static std::vector<std::int32_t> ListaValores() { return {11, 12, 20}; }
  // The last name holds an apostrophe so that the SQL test can see it doubled, and it differs from
  // its identifier tcVinte so that a mix-up of the two shows.
  static std::vector<std::string> ListaNomes() { return {"Onze", "Doze", "D'água"}; }
  static std::vector<std::string> ListaDescricoes() { return {"O onze", "O doze", "O vinte"}; }
};
// Needed for the TnEnum<TstCodigo> form used in the first test; the other enumerations are reached
// only through their own classes.
FW_CLASSE_ENUM(TstCodigo, TstCodigoEnum)

// No lists: members are their positions and named by their identifiers.
FW_ENUMERACAO(TstPosicao, tpZero, tpUm, tpDois)
class TstPosicaoEnum : public TnEnumTipo<TstPosicao, TstPosicaoEnum> {};

// Two members sharing a stored code.
FW_ENUMERACAO(TstDuplo, tdA, tdB, tdC)
class TstDuploEnum : public TnEnumTipo<TstDuplo, TstDuploEnum> {
 public:
  // tdA and tdC both store 1, so going from code to member loses which of them it was, while
  // comparing members still tells them apart.
  static std::vector<std::int32_t> ListaValores() { return {1, 2, 1}; }
};

// A names list that misses a member.
FW_ENUMERACAO(TstFalho, tfA, tfB)
class TstFalhoEnum : public TnEnumTipo<TstFalho, TstFalhoEnum> {
 public:
  // The entry missing is tfB's, yet the test asks for tfA: the mismatch has to be noticed
  // whichever member is read.
  static std::vector<std::string> ListaNomes() { return {"A"}; }
};

constexpr TstCodigo kCodigoInvalido = TstCodigoEnum::kInvalido;

TEST(EnumTipo, IdentificadoresDaDeclaracao) {
  EXPECT_EQ(TstCodigoEnum::Quantidade(), 3u);
  EXPECT_EQ(TstCodigoEnum::Identificador(TstCodigo::tcVinte), "tcVinte");
  // The invalid member lies far outside the positions 0 to 2, so it cannot be mistaken for a
  // declared member.
  EXPECT_EQ(static_cast<int>(kCodigoInvalido), 255);
  EXPECT_FALSE(TstCodigoEnum::EhValido(kCodigoInvalido));
  // TnEnum<E> names the enumeration's class.
  EXPECT_EQ(TnEnum<TstCodigo>::EnumToValue(TstCodigo::tcOnze), 11);
}

// With a list of values the number is looked up among the codes; without one it is the position
// itself. An unknown number gives the invalid member, not an error, except for -1, which has its
// own test below.
TEST(EnumTipo, ValueToEnumPeloCodigoGuardadoOuPelaPosicao) {
  struct Caso {
    std::int32_t valor;
    TstCodigo codigo;
    TstPosicao posicao;
  };
  const TstPosicao posInvalida = TstPosicaoEnum::kInvalido;
  // The same number is given to both classes. 1 is no stored code but is the position of tpUm; 12
  // is tcDoze's code but lies past the last position; 3 and -2 fit neither.
  for (const Caso& c : {Caso{11, TstCodigo::tcOnze, posInvalida}, Caso{20, TstCodigo::tcVinte, posInvalida},
                        Caso{12, TstCodigo::tcDoze, posInvalida}, Caso{1, kCodigoInvalido, TstPosicao::tpUm},
                        Caso{0, kCodigoInvalido, TstPosicao::tpZero}, Caso{2, kCodigoInvalido, TstPosicao::tpDois},
                        Caso{3, kCodigoInvalido, posInvalida}, Caso{-2, kCodigoInvalido, posInvalida}}) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(TstCodigoEnum::ValueToEnum(c.valor), c.codigo);
    EXPECT_EQ(TstPosicaoEnum::ValueToEnum(c.valor), c.posicao);
  }
}

TEST(EnumTipo, ValueToEnumDeMenosUmRecusa) {
  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
  // its own type and the braced list could not be deduced. In the third call "x" is no number, so
  // the default -1 is taken and refused in the same way.
  for (auto chamar : {+[] { TstCodigoEnum::ValueToEnum(-1); }, +[] { TstPosicaoEnum::ValueToEnum(-1); },
                      +[] { TstCodigoEnum::ValueToEnum("x", -1); }}) {
    try {
      chamar();
      // Reached only when the call returned without throwing. An EXPECT_THROW would check the type
      // of the error but not its text.
      ADD_FAILURE() << "sem erro";
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "O Parâmetro \"-1\" passado não \r\n corresponde a um Tipo Enumerado");
    }
  }
}

// The default replaces only text that cannot be read as a number, and it is then looked up as a
// code itself.
TEST(EnumTipo, ValueToEnumDeTextoComPadrao) {
  struct Caso {
    const char* texto;
    std::int32_t padrao;
    TstCodigo esperado;
  };
  // "12a" is not a number and "99999999999" does not fit 32 bits, so both fall to the default.
  // "13" is a good number without a member: the default 11 is not used and the result is the
  // invalid member.
  for (const Caso& c : {Caso{"12", 0, TstCodigo::tcDoze}, Caso{" 20 ", 0, TstCodigo::tcVinte},
                        Caso{"+11", 0, TstCodigo::tcOnze}, Caso{"x", 20, TstCodigo::tcVinte},
                        Caso{"", 11, TstCodigo::tcOnze}, Caso{"12a", 11, TstCodigo::tcOnze},
                        Caso{"99999999999", 12, TstCodigo::tcDoze}, Caso{"13", 11, kCodigoInvalido}}) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(TstCodigoEnum::ValueToEnum(c.texto, c.padrao), c.esperado);
  }
}

TEST(EnumTipo, EnumToValue) {
  EXPECT_EQ(TstCodigoEnum::EnumToValue(TstCodigo::tcOnze), 11);
  EXPECT_EQ(TstCodigoEnum::EnumToValue(TstCodigo::tcVinte), 20);
  EXPECT_EQ(TstPosicaoEnum::EnumToValue(TstPosicao::tpDois), 2);
  // The invalid member has no stored code.
  EXPECT_THROW(TstCodigoEnum::EnumToValue(kCodigoInvalido), EConvertError);
  EXPECT_THROW(TstPosicaoEnum::EnumToValue(TstPosicaoEnum::kInvalido), EConvertError);
}

TEST(EnumTipo, NameToEnumExatoSemErro) {
  struct Caso {
    const char* nome;
    TstCodigo esperado;
  };
  // The match is exact: another case, a trailing blank or the identifier in place of the name
  // finds nothing, and the answer is the invalid member, not an exception.
  for (const Caso& c : {Caso{"Doze", TstCodigo::tcDoze}, Caso{"D'água", TstCodigo::tcVinte},
                        Caso{"doze", kCodigoInvalido}, Caso{"Doze ", kCodigoInvalido}, Caso{"", kCodigoInvalido},
                        Caso{"tcDoze", kCodigoInvalido}}) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TstCodigoEnum::NameToEnum(c.nome), c.esperado);
  }
  // Without names nothing matches, not even an identifier.
  EXPECT_EQ(TstPosicaoEnum::NameToEnum("tpUm"), TstPosicaoEnum::kInvalido);
}

TEST(EnumTipo, GetNameGetDescriptionEGetInfoPorTipo) {
  struct Caso {
    int tipo;
    const char* nome;
    const char* descricao;
    const char* info;
    const char* nomeSemLista;
  };
  // For TIVALUE, GetName and GetDescription give an empty text while GetInfo gives the code, "12".
  // The last column shows the identifier standing in for a name when the class has no list.
  for (const Caso& c : {Caso{TIVALUE, "", "", "12", ""}, Caso{TINAME, "Doze", "O doze", "Doze", "tpUm"},
                        Caso{TIIDENTIFICADOR, "tcDoze", "tcDoze", "tcDoze", "tpUm"},
                        Caso{TIVALUENAME, "", "", "", ""}}) {
    SCOPED_TRACE(c.tipo);
    EXPECT_EQ(TstCodigoEnum::GetName(TstCodigo::tcDoze, c.tipo), c.nome);
    EXPECT_EQ(TstCodigoEnum::GetDescription(TstCodigo::tcDoze, c.tipo), c.descricao);
    // The answer is about tcDoze although the list passed holds only tcOnze.
    EXPECT_EQ(TstCodigoEnum::GetInfo(TstCodigo::tcDoze, {TstCodigo::tcOnze}, c.tipo), c.info);
    EXPECT_EQ(TstPosicaoEnum::GetName(TstPosicao::tpUm, c.tipo), c.nomeSemLista);
    EXPECT_EQ(TstPosicaoEnum::GetDescription(TstPosicao::tpUm, c.tipo), c.nomeSemLista);
  }
  EXPECT_EQ(TstPosicaoEnum::GetInfo(TstPosicao::tpDois, TIVALUE), "2");
  EXPECT_THROW(TstCodigoEnum::GetName(kCodigoInvalido, TINAME), EConvertError);
}

TEST(EnumTipo, EstaNoArrayPorPosicaoOuPorValor) {
  EXPECT_TRUE(TstDuploEnum::EstaNoArray(TstDuplo::tdA, {TstDuplo::tdB, TstDuplo::tdA}));
  // tdC shares tdA's code but is another member.
  EXPECT_FALSE(TstDuploEnum::EstaNoArray(TstDuplo::tdA, {TstDuplo::tdB, TstDuplo::tdC}));
  EXPECT_FALSE(TstDuploEnum::EstaNoArray(TstDuplo::tdA, {}));
  // The two-list form compares stored codes.
  EXPECT_TRUE(TstDuploEnum::EstaNoArray({TstDuplo::tdB, TstDuplo::tdA}, {TstDuplo::tdC}));
  EXPECT_FALSE(TstDuploEnum::EstaNoArray({TstDuplo::tdB}, {TstDuplo::tdA, TstDuplo::tdC}));
  // The list type is spelled out because a bare {} would also fit a single member, as an
  // enumeration can be initialised from empty braces.
  EXPECT_FALSE(TstDuploEnum::EstaNoArray(TstDuploEnum::Lista{}, {TstDuplo::tdA}));
}

TEST(EnumTipo, ImplodeJuntaComOSeparadorEUmBranco) {
  const TstCodigoEnum::Lista dois{TstCodigo::tcOnze, TstCodigo::tcVinte};
  struct Caso {
    int tipo;
    const char* separador;
    const char* esperado;
  };
  // One blank follows the separator unless it already ends in one: ";" becomes "; ", ", " stays as
  // it is, and an empty separator leaves just the blank. TIVALUENAME has no text for a member, so
  // two empty texts around "; " give "; ".
  for (const Caso& c : {Caso{TIVALUE, ";", "11; 20"}, Caso{TIVALUE, ",", "11, 20"},
                        Caso{TIVALUE, ", ", "11, 20"}, Caso{TIVALUE, " - ", "11 - 20"},
                        Caso{TIVALUE, "", "11 20"}, Caso{TINAME, " e", "Onze e D'água"},
                        Caso{TIIDENTIFICADOR, ";", "tcOnze; tcVinte"}, Caso{TIVALUENAME, ";", "; "}}) {
    SCOPED_TRACE(c.separador);
    EXPECT_EQ(TstCodigoEnum::Implode(dois, c.tipo, c.separador), c.esperado);
  }
  // The separator stands between members only, so a single member has none and an empty list gives
  // an empty text.
  EXPECT_EQ(TstCodigoEnum::Implode({TstCodigo::tcDoze}, TIVALUE, ";"), "12");
  EXPECT_EQ(TstCodigoEnum::Implode({}, TIVALUE, ";"), "");
}

TEST(EnumTipo, NamesValuesUmaLinhaPorMembro) {
  // The lines follow the order of the list passed, not of the declaration, and the last line too
  // ends in a line break.
  EXPECT_EQ(TstCodigoEnum::NamesValues({TstCodigo::tcVinte, TstCodigo::tcOnze}, TINAME),
            "D'água=20\r\nOnze=11\r\n");
  // Here an empty list stands for every member, in the order declared, unlike in Implode, where it
  // gives an empty text.
  EXPECT_EQ(TstCodigoEnum::NamesValues({}, TIVALUENAME),
            "11 - Onze=11\r\n12 - Doze=12\r\n20 - D'água=20\r\n");
  // Codes below 10 get a leading zero; without names the identifiers stand in.
  EXPECT_EQ(TstPosicaoEnum::NamesValues({}, TINAME), "tpZero=00\r\ntpUm=01\r\ntpDois=02\r\n");
  // The type is checked even when no member was passed.
  for (int tipo : {0, 2, 7}) {
    try {
      TstCodigoEnum::NamesValues({}, tipo);
      ADD_FAILURE() << "sem erro para " << tipo;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Utilize somente TINAME ou TIVALUENAME para o evento NamesValues. Revise o código.");
    }
  }
}

TEST(EnumTipo, ListasEGetEnums) {
  EXPECT_EQ(TstCodigoEnum::GetValues(), (std::vector<std::int32_t>{11, 12, 20}));
  EXPECT_EQ(TstCodigoEnum::GetNames(), (std::vector<std::string>{"Onze", "Doze", "D'água"}));
  EXPECT_EQ(TstCodigoEnum::GetEnums(), (TstCodigoEnum::Lista{TstCodigo::tcOnze, TstCodigo::tcDoze, TstCodigo::tcVinte}));
  // A shared code maps back to its first member.
  EXPECT_EQ(TstDuploEnum::GetEnums(), (TstDuploEnum::Lista{TstDuplo::tdA, TstDuplo::tdB, TstDuplo::tdA}));
  // Without values every member, by position.
  EXPECT_TRUE(TstPosicaoEnum::GetValues().empty());
  EXPECT_EQ(TstPosicaoEnum::GetEnums(), (TstPosicaoEnum::Lista{TstPosicao::tpZero, TstPosicao::tpUm, TstPosicao::tpDois}));
}

TEST(EnumTipo, ValorParaSQLDeUmMembroEDeUmaLista) {
  struct Caso {
    int tipo;
    const char* membro;
    const char* lista;
  };
  // Codes go in bare, names and identifiers in quotes with an inner apostrophe doubled: D'água
  // becomes 'D''água'. A type without a text gives NULL without quotes, once per member in a list.
  for (const Caso& c : {Caso{TIVALUE, "20", "(11, 20)"}, Caso{TINAME, "'D''água'", "('Onze', 'D''água')"},
                        Caso{TIIDENTIFICADOR, "'tcVinte'", "('tcOnze', 'tcVinte')"},
                        Caso{TIVALUENAME, "NULL", "(NULL, NULL)"}}) {
    SCOPED_TRACE(c.tipo);
    // Both engine numbers must give the same text.
    for (int motor : {0, 3}) {
      EXPECT_EQ(TstCodigoEnum::ValorParaSQL(TstCodigo::tcVinte, c.tipo, motor), c.membro);
      EXPECT_EQ(TstCodigoEnum::ValorParaSQL({TstCodigo::tcOnze, TstCodigo::tcVinte}, c.tipo, motor), c.lista);
    }
  }
  // An empty list stays valid SQL: "X IN (NULL)" matches no row.
  EXPECT_EQ(TstCodigoEnum::ValorParaSQL(TstCodigoEnum::Lista{}, TIVALUE), "(NULL)");
  EXPECT_EQ(TstCodigoEnum::ValorParaSQL(TstCodigo::tcOnze, TIVALUE), "11");  // no context: engine 0
}

TEST(EnumTipo, GetValueInRange) {
  struct Caso {
    std::int32_t valor, minimo, maximo;
    bool codigo, posicao;
  };
  // True needs both a member and the range: 13 is inside 10 to 15 but no code, 20 is a code but
  // outside. Both limits are included, as 11 in 11 to 11 shows, and 2 is a position yet below 3.
  for (const Caso& c : {Caso{12, 10, 15, true, false}, Caso{13, 10, 15, false, false},
                        Caso{20, 10, 15, false, false}, Caso{11, 11, 11, true, false}, Caso{1, 0, 5, false, true},
                        Caso{3, 0, 5, false, false}, Caso{2, 3, 5, false, false}}) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(TstCodigoEnum::GetValueInRange(c.valor, c.minimo, c.maximo), c.codigo);
    EXPECT_EQ(TstPosicaoEnum::GetValueInRange(c.valor, c.minimo, c.maximo), c.posicao);
  }
}

TEST(EnumTipo, ListaQueNaoCobreOsMembrosEhErroDeProgramacao) {
  EXPECT_THROW(TstFalhoEnum::GetName(TstFalho::tfA, TINAME), std::logic_error);
  // A list with too many entries is refused like one with too few: two codes stand against the
  // single "a". An empty list is not a mismatch but a list not given.
  EXPECT_THROW(TnInfoEnum({1, 2}, {}, {}, {"a"}), std::logic_error);
  EXPECT_NO_THROW(TnInfoEnum({}, {}, {}, {"a"}));
}

TEST(EnumTipo, DividirIdentificadores) {
  // Blanks after a comma are dropped, and an empty text counts as no identifier rather than as one
  // empty one.
  EXPECT_EQ(DividirIdentificadores("a, b,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ContarIdentificadores("a, b,c"), 3u);
  EXPECT_EQ(ContarIdentificadores(""), 0u);
}

}  // namespace
}  // namespace nEnumTipo_U_test
}  // namespace fw
